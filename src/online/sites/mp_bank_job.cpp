/*
 * Turns the statuses of a vault's props and the steps of its robbery into what the player sees.
 * OnPropUpdate sorts props by element id, and the two blast handlers play their effect only for a
 * fresh status. AnnounceStep shows the notices, and OnReset puts out a player who is still in the
 * vault.
 */
#include "online/sites/mp_bank_job.h"

#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/vault_door_pieces.h"
#include "online/sites/mp_job.h"
#include "platform/physics/collider.h"
#include "player/effects/the_explosion.h"
#include "player/player_position.h"

namespace corvadine {

namespace {

using namespace heist;

enum BlastStatus { Whole, Blowing, Blown };

}  // namespace

void MPBankJob::Validate(Wiring& wiring) const {
    MPSite::Validate(wiring);
    wiring.Require(vaultTrigger, "vaultTrigger");
}

void MPBankJob::OnPropUpdate(const Prop& prop) {
    switch (prop.elementId) {
    case VaultElement::SafeDoor: prop.ShowAt(0); break;
    case VaultElement::Bombs:
    case VaultElement::Cash:
    case VaultElement::CashChange: prop.ShowAt(1); break;
    case VaultElement::Explosion: UpdateExplosion(prop); break;
    case VaultElement::DoorPieces: UpdateDoorPieces(prop); break;
    }
}

void MPBankJob::UpdateExplosion(const Prop& prop) {
    if (prop.status == Whole) {
        prop.object.SetActive(false);
    } else if (prop.status == Blowing && prop.isFresh) {
        // The object stays active after the blast is set off, so that the effect can be seen. A
        // later update that finds the status Whole switches it off.
        prop.object.SetActive(true);
        prop.object.Get<TheExplosion>()->Explode();
        prop.status = Whole;
    }
}

void MPBankJob::UpdateDoorPieces(const Prop& prop) {
    VaultDoorPieces& pieces = *prop.object.Get<VaultDoorPieces>();
    if (prop.status == Whole) {
        pieces.Hide();
    } else if (prop.status == Blowing && prop.isFresh) {
        pieces.Explode();
        prop.status = Blown;
    } else if (prop.status == Blowing || prop.status == Blown) {
        // Blowing gets this far only when it is not fresh, so the pieces go straight to their
        // final state without a second blast.
        pieces.ShowAsAlreadyExploded();
        prop.status = Blown;
    }
}

void MPBankJob::AnnounceStep(int step) {
    if (step == BombPlanted) {
        Notify(Green("Bomb Planted!"), "20 seconds until detonation!", {160, 40}, 5);
        // The local step moves on from the announced one, 4 to 5 here and 6 to 7 below. The
        // server's next record overwrites it.
        jobInfo->jobStep = FuseBurning;
    } else if (step == VaultOpen) {
        Notify(Green("Vault open!"), "Now you can collect the money from the vault!", {230, 38}, 6);
        jobInfo->jobStep = Collecting;
    }
}

void MPBankJob::OnRobberInside(bool inside) {
    vaultTrigger->object().SetActive(inside);
}

void MPBankJob::OnReset() {
    PlayerPosition& player = *PlayerPosition::Instance();
    const Object* eject = jobInfo->ejectPos;
    // Tests where the local player stands instead of relying on a trigger event. A site without an
    // ejectPos moves nobody.
    if (!eject || !vaultTrigger->WorldBounds().Contains(player.GetPlayerPosition())) return;
    player.SetPlayerPosition(eject->position(), eject->transform().EulerAngles(), false, false);
}

}  // namespace corvadine
