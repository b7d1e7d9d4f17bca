/*
 * Plays the social features through their dialogs: private messages, friendships and reports on a
 * player. The local player taps and types while a scripted peer sends the matching commands, and
 * the checks compare what the screen shows with what the peer, the account store or the web server
 * received. An open dialog covers the street controls, so the tests take a tappable Stick as the
 * sign that none is left open.
 */
#include "hud/map/map_ui_manager.h"
#include "online/social/pm_chat_dialog.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

class Social : public PlayOnline {
protected:
    static plan::Spot Street() { return plan::RobberSpawns().front(); }
    static plan::Spot Nearby() { return {Street().Offset(1, 0, 7), Street().yaw + 180}; }
    static std::string OverlayText() { return PlainText(static_cast<Label*>(FindWidget("ChatLines"))->Text()); }

    void Send(std::string text) {
        Type("Input", std::move(text));
        Tap("Send");
    }

    void Report(const std::string& name, std::string reason) {
        OpenCardOf(name);
        Tap("Report");
        Send(std::move(reason));
    }

    std::vector<server::HttpRequest> Reports() const { return server.Requests("reportplayer.php"); }
};

TEST_F(Social, PrivateMessagesAreAnnouncedOnceAnsweredAndOutliveTheirSender) {
    JoinAs("Bob", Robber, Street());
    Peer& ann = Meet("Ann", Robber, Nearby());
    ann.Whisper(MyId(), "Bank at noon?");
    ann.Whisper(MyId(), "Bring <the> bombs");
    RunFor(1);
    // Two messages arrived, but the notice appears once, and the map below counts the conversation
    // as 1 message.
    EXPECT_EQ(OverlayText(), "You received a new private message from Ann\n");
    Shot("social-notice");
    Tap("MiniMap");
    Tap("1 message");
    // The opening angle bracket is dropped while the closing one stays, so the text can no longer
    // form a tag.
    EXPECT_TRUE(Shows("Participants: Bob, Ann") && Shows("Ann: Bank at noon?\nAnn: Bring the> bombs"));

    Send("a<b>c");
    // Sent at once after the first, this one is refused and stays in the input field, so it is not
    // lost.
    Send("too soon");
    EXPECT_EQ(MapUIManager::Instance()->pmChatDialog->inputField->Text(), "too soon");
    RunFor(1);
    // A second later the pace is no obstacle, yet this text is refused too, with a line in the
    // chat. Ann therefore gets one letter out of three attempts.
    Send("you big dummy");
    ann.Whisper(MyId(), "See you there");
    WaitForText("Bob: ab>c\nThe message was not sent!\nAnn: See you there", 1);
    const auto letters = ann.Received<NetMsg_PrivateMessage>();
    ASSERT_EQ(letters.size(), 1);
    EXPECT_EQ(std::pair(letters[0].player, letters[0].message), std::pair(MyId(), std::string("ab>c")));

    ann.Leave();
    WaitForText("See you there\nAnn left the game!", 1.2f);
    EXPECT_FALSE(Shows("Bob, Ann"));
    EXPECT_TRUE(TextsFit());
    Shot("social-messages");
    Tap("PrivateChat/Close");

    // The next to have her connection id does not inherit the conversation.
    Peer& dee = Meet("Dee", Robber, Nearby());
    // The rest proves something only if the server hands out Ann's id again, so the test stops
    // here otherwise.
    ASSERT_EQ(dee.id, ann.id);
    OpenCardOf("Dee");
    Tap("Private Message");
    EXPECT_FALSE(Shows("Ann"));
    std::string speech;
    while (speech.size() < NetMsg_PrivateMessage::maxLength) speech += "Meet me behind the Casino. ";
    // With its number in front each line is longer than the limit and is cut to exactly maxLength.
    // Of the eight, number 2 is still shown and number 1 is not, so the conversation keeps seven
    // messages of the greatest length.
    for (int line = 1; line <= 8; ++line) {
        dee.Whisper(MyId(), fmt::format("{} {}", line, speech).substr(0, NetMsg_PrivateMessage::maxLength));
    }
    WaitForText("Dee: 8", 1);
    EXPECT_TRUE(Shows("Dee: 2") && !Shows("Dee: 1"));
    EXPECT_TRUE(TextsFit());
    Shot("social-messages-long");
}

TEST_F(Social, TheCardOfAPlayerWhoLeftKeepsItsTextAndItsButtonsOnlyCloseIt) {
    JoinAs("Bob", Robber, Street());
    for (const char* button : {"Find Player", "Add Friend", "Private Message", "Report"}) {
        // The button's first letter makes each name different, as in Ann F and Ann A, so a card or
        // a parting line from an earlier round cannot satisfy the checks.
        const std::string name = fmt::format("Ann {}", button[0]);
        Peer& ann = Meet(name, Robber, Nearby());
        OpenCardOf(name);
        ann.Leave();
        RunFor(2.5f);
        EXPECT_TRUE(FindWidget("PlayerCard/" + name) && Shows("Robbers Team"));
        Tap(button);
        EXPECT_TRUE(CanTap("Stick")) << button;
        EXPECT_TRUE(OverlayText().ends_with(name + " left the game!\n")) << button;
    }
}

TEST_F(Social, ADeathClosesTheConversationSoThatItsNextLineIsAnnounced) {
    JoinAs("Bob", Robber, Street());
    Peer& ann = Meet("Ann", Robber, Nearby());
    OpenCardOf("Ann");
    // While this conversation is open its lines need no notice, so the notice after the respawn
    // shows that dying closed it.
    Tap("Private Message");
    Me().GiveDamage(1000, nullptr, true);
    Client().SendHPUpdate(0, 0, 1);
    WaitForRespawn();
    ann.Whisper(MyId(), "Are you there?");
    WaitForText("You received a new private message from Ann", 1);
}

TEST_F(Social, AFriendshipNeedsBothAndLastsUntilOneEndsIt) {
    JoinAs("Ann", Robber, Street());
    Peer& bob = Meet("Bob", Cop, Nearby());
    const auto areFriends = [&](const Peer& peer) {
        // Compares account ids, not connection ids, because the friendship has to last beyond the
        // session.
        return server.Accounts().AreFriends(Stored("multiplayer_id"), peer.accountId);
    };
    bob.Command(ClientCommand::Friendship, MyId(), FriendState::Friends);
    OpenCardOf("Bob");
    EXPECT_FALSE(areFriends(bob)) << "there was no request to accept";
    Tap("Add Friend");
    WaitForText("Friend request sent! Please wait for Bob to respond!", 1);
    OpenCardOf("Bob");
    EXPECT_TRUE(FindWidget("Friend request sent!"));
    EXPECT_EQ(bob.Commands(ServerCommand::Friendship),
              (std::vector<std::pair<int, int>>{{MyId(), FriendState::RequestReceived}}));
    bob.Command(ClientCommand::Friendship, MyId(), FriendState::Friends);
    WaitForText("You are friends!", 1.5f);
    Shot("social-friends");
    Tap("PlayerCard/Close");
    EXPECT_TRUE(Shows("You are now friends with Bob!"));

    Client().DisconnectFromServer(MPClient::Leaving);
    WaitUntil("the menu", [] { return CanTap("Multiplayer"); });
    Tap("Multiplayer");
    WaitForText(server.settings.name);
    Tap("Friends");
    WaitForText("1 Friends online", 1);
    Tap("Bob");
    EXPECT_TRUE(Shows(server.settings.name));
    Tap("Unfriend");
    Tap("Confirm");
    WaitForTextToGo("Bob");
    // He must stay off the list for a while, not just disappear until a later update brings him
    // back.
    RunFor(40);
    EXPECT_FALSE(Shows("Bob") || areFriends(bob));
}

TEST_F(Social, RequestsWaitOnTheMapAndAreAnsweredInTurn) {
    JoinAs("Bob", Cop, Street());
    Peer& ann = Meet("Ann", Robber, Nearby());
    Peer& max = Meet("<b>Max", Robber, Nearby());
    for (Peer* peer : {&ann, &max}) peer->Command(ClientCommand::Friendship, MyId(), FriendState::RequestSent);
    max.Whisper(MyId(), "Please");
    Tap("MiniMap");
    WaitForText("1 message", 1);
    // The badge adds one message and two requests to 3.
    EXPECT_TRUE(MapUIManager::Instance()->miniNotifications->Text().starts_with("<sprite=8>3"));
    EXPECT_TRUE(TextsFit());
    Shot("social-buttons");

    Tap("2 requests");
    EXPECT_TRUE(Shows("Ann wants to be friends with you!"));
    Shot("social-request");
    Tap("Accept");
    WaitForText("You are now friends with Ann!", 1);
    Tap("MiniMap");
    Tap("1 request");
    EXPECT_TRUE(Shows("<b>Max wants to be friends with you!"));
    Tap("Decline");
    Tap("MiniMap");
    EXPECT_FALSE(Shows("request"));
    EXPECT_EQ(ann.Commands(ServerCommand::Friendship),
              (std::vector<std::pair<int, int>>{{MyId(), FriendState::Friends}}));
    // Ann is told that she was accepted, but a refusal is not passed on to Max.
    EXPECT_TRUE(max.Commands(ServerCommand::Friendship).empty());
}

TEST_F(Social, AReportIsPostedButNotTooShortTooSoonOrTooOften) {
    constexpr char success[] = "Your report was successfully sent!";
    JoinAs("Ann", Robber, Street());
    Meet("Bob", Cop, Nearby());
    RunFor(10);
    Report("Bob", "no");
    // The short text leaves no dialog behind, and the single request counted further down shows
    // that it was not posted.
    EXPECT_TRUE(CanTap("Stick"));

    OpenCardOf("Bob");
    Tap("Report");
    Tap("Back");
    Tap("Report");
    EXPECT_TRUE(Shows("Please write briefly your report on Bob:"));
    Type("Input", "cheats");
    Shot("social-report");
    Tap("Send");
    EXPECT_TRUE(FindWidget("Wait"));
    WaitForText(success, 2);
    Report("Bob", "still cheats");
    EXPECT_TRUE(CanTap("Stick"));
    ASSERT_EQ(Reports().size(), 1);
    const server::HttpRequest posted = Reports().front();
    EXPECT_EQ(posted.Field("reporterName"), "Ann");
    EXPECT_EQ(posted.Field("reportedName"), "Bob");
    EXPECT_EQ(posted.Field("reason"), "cheats");
    ASSERT_EQ(server.Accounts().Reports().size(), 1) << "the web API took it";
    EXPECT_EQ(server.Accounts().Reports()[0].reporterName, "Ann");

    server.SetWebFault(TestServer::WebFault::Stopped);
    WaitForTextToGo(success);
    Report("Bob", "cheats");
    WaitForText("Something went wrong! Please try again later!", 2);
    EXPECT_FALSE(Shows(success));

    server.SetWebFault(TestServer::WebFault::None);
    // Reports 3 to 11 are nine attempts. Eight of them are posted, which with the first makes 9.
    // The failed second uses up a turn as well, so the tenth is the last to pass.
    for (int report = 3; report <= 11; ++report) {
        RunFor(10);
        Report("Bob", "cheats");
        WaitUntil("the dialog to close", [] { return CanTap("Stick"); }, 2);
    }
    EXPECT_TRUE(Shows(success));
    EXPECT_EQ(Reports().size(), 9) << "the second failed, and the eleventh is not posted";
}

}  // namespace
}  // namespace corvadine
