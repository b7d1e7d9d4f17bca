/*
 * Fills one row with a server's details and connects to that server on request.
 * UpdateServerRowInfo stores the listing in the row, and ConnectToServer reads its address, port
 * and name from there, so the row must be filled first.
 */
#include "online/menu/server_row_info.h"

#include "net/client/mp_client.h"
#include "platform/ui/label.h"

namespace corvadine {

void ServerRowInfo::Validate(Wiring& wiring) const {
    wiring.Require(mainRect, "mainRect");
    wiring.Require(serverName, "serverName");
    wiring.Require(serverPlayers, "serverPlayers");
    wiring.Require(serverMode, "serverMode");
}

void ServerRowInfo::UpdateServerRowInfo(const ListedServer& listed) {
    server = listed;
    serverName->SetText(Literal(server.name));
    serverPlayers->SetText(fmt::format("{} / {}", server.players, Literal(server.maxPlayers)));
    serverMode->SetText(Literal(server.mode));
}

void ServerRowInfo::ConnectToServer() const {
    MPClient::Instance()->ConnectToServer(server.address, server.port, server.name);
}

}  // namespace corvadine
