/*
 * Builds the dialog that shows a robbery crew and lets the player join it. It lays out the widgets
 * with mostly empty texts and hands them to `RobberJobDialog`, which is registered with
 * `DialogsUI` and starts inactive.
 */
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/social.h"
#include "hud/dialogs/dialogs_ui.h"
#include "net/model/ids.h"
#include "online/social/players_list_row_info.h"
#include "online/social/robber_job_dialog.h"

namespace corvadine::content {

void AddCrewDialog(DialogsUI& dialogs) {
    const DialogParts dialog = AddDialog(*dialogs.dialogsCanvas, "CrewDialog", {430, 344}, "");
    RobberJobDialog& crew = Inactive(dialog.object().Add<RobberJobDialog>());
    dialogs.robberJobDialog = crew;
    AddCloseButton(dialog).Calls(dialogs, &DialogsUI::HideRobberJobDialog).WithKey(Key::G);
    crew.jobName = dialog.title;
    crew.jobInfo = AddLabel(dialog, "Summary", Place::TopBand(dialogTitleHeight + 4, 32, 14), "",
                            {.size = 20, .sprites = CrewSheet()});
    crew.someInfo =
        AddOutlinedLabel(dialog, "Situation", Place::TopBand(dialogTitleHeight + 38, 46, 14), "", {.size = 15});

    // Tall enough for a full crew. The extra 30 units hold the heading: rows start at 26, which
    // leaves 4 below the last one.
    constexpr float listHeight = maxCrewMembers * PlayersListRowInfo::height;
    Image& well = AddPlate(dialog, "Members", Place::BottomBand(58, listHeight + 30, 14), theme::well);
    AddLabel(well, "Heading", Place::TopBand(3, 22, 10), "CREW", {.align = Align::Left}, theme::dimText);
    crew.crewCountText = AddLabel(well, "Count", Place::TopBand(3, 22, 10), "", {.align = Align::Right});
    // Starts with no height, since no rows exist yet.
    crew.crewContent = AddRect(well, "Rows", Place::TopBand(26, 0, 2.5f));
    crew.crewContent->SetAnchoredPosition({2.5f, -26});
    // Stores the function itself, not a row, so a new row can be made by calling it.
    crew.crewRowTemplate = BuildPlayerRow;

    const ButtonParts button =
        AddAnswer(dialog, 0, 1, "Join").Calls(crew, &RobberJobDialog::ButtonPressed).WithKey(Key::Enter);
    crew.buttonButton = button.button;
    crew.buttonImage = button.face;
    crew.buttonText = button.caption;
    // The look of the button while joining is not possible; its normal look comes from
    // `AddAnswer`.
    crew.buttonImageDisabled = theme::neutral;
    crew.buttonTextDisabled = Color::grey;
}

}  // namespace corvadine::content
