/*
 * Plays the chat and the kill feed over the game, with one real client and peers who talk, listen
 * and fall. Lines typed by the player go out through the input field, and HeardBy tells which
 * peers got them. Lines from peers are read back from the overlay, where ShortChat gives the plain
 * text shown over the game and Feed the kill lines. Timed effects are tested by running the clock
 * to just before and just after a change.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "online/social/multiplayer_ui.h"
#include "platform/base/text.h"
#include "platform/scene/time.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

using Lines = std::vector<std::string>;

class Chat : public PlayOnline {
protected:
    static plan::Spot Street() { return plan::RobberSpawns().front(); }
    // The sideways offset comes first and the distance second. Whoever is placed here is turned
    // back towards the start of the street.
    static plan::Spot Ahead(float x, float metres) { return {Street().Offset(x, 0, metres), Street().yaw + 180}; }
    static MultiplayerUI& Overlay() { return *MultiplayerUI::Instance(); }
    static std::string ShortChat() { return PlainText(Overlay().chat.chatText->Text()); }

    // The 0.3 s let the line reach the server and come back before the caller looks for it. They
    // are also far less than the pause the spam rule asks for.
    void Say(std::string text) {
        Type("ChatInput", std::move(text));
        TapKey(Key::Enter);
        RunFor(0.3f);
    }

    // Holds the texts in the order received, without sender or channel.
    static Lines HeardBy(const Peer& peer) {
        Lines lines;
        for (const auto& line : peer.Received<NetMsg_ChatMessage>()) lines.push_back(line.message);
        return lines;
    }

    /// From the top down.
    static std::vector<Label*> Feed() {
        std::vector<Label*> lines;
        for (Label* line : Overlay().killFeed->GetAllInChildren<Label>()) {
            if (line->IsShowing()) lines.push_back(line);
        }
        // The order of the children need not be that on the screen, so the lines are sorted by
        // height. The newest is at the back.
        std::ranges::sort(lines, std::greater{}, [](const Label* line) { return line->rect().AnchoredPosition().y; });
        return lines;
    }
};

TEST_F(Chat, ALineReachesEveryoneOrTheTeamButNotTwiceInTwoSeconds) {
    JoinAs("Ann", Robber, Street());
    const Peer& dee = Meet("Dee", Robber, Ahead(-1, 6));
    const Peer& bob = Meet("Bob", Cop, Ahead(2, 9));
    Tap("Chat");
    Say("hi <b>x");
    // The opening bracket is taken out, so what a player types cannot become markup.
    EXPECT_TRUE(Shows("Ann: hi b>x"));
    Say("again");
    EXPECT_TRUE(Shows("ANTI-SPAM: Please don't spam the chat!"));
    EXPECT_EQ(Overlay().chat.chatInputField->Text(), "");

    RunFor(2);
    Tap("TeamChat");
    Say("go");
    EXPECT_TRUE(Shows("(Team) Ann: go"));
    // Neither list holds "again", so the line refused as spam reached no one.
    EXPECT_EQ(HeardBy(dee), (Lines{"hi b>x", "go"}));
    EXPECT_EQ(HeardBy(bob), Lines{"hi b>x"});
    Shot("chat-open");
    Tap("TeamChat");
    EXPECT_FALSE(FindWidget("ChatInput"));

    // Left alone it closes after half a minute, unless she types in the second half. A draft is never sent.
    TapKey(Key::T);
    // At the first check below the chat has been open for 45 s, but only 29 s have passed since
    // she typed. The next 1.5 s take it over the half minute.
    RunFor(16);
    Type("ChatInput", "secret plan");
    RunFor(29);
    EXPECT_TRUE(FindWidget("ChatInput"));
    RunFor(1.5f);
    EXPECT_FALSE(FindWidget("ChatInput"));
    EXPECT_EQ(HeardBy(bob).size(), 1);
}

TEST_F(Chat, FourLinesFadeOverTheGameAndSevenAreKept) {
    JoinAs("Bob", Cop, Street());
    Peer& max = Meet("<b>Max", Robber, Ahead(0, 6));
    // Eight lines without a pause, one more than the chat keeps and twice what it shows when
    // closed.
    for (int line = 1; line <= 8; ++line) max.Say(std::to_string(line));
    WaitForText("<b>Max: 8", 1);
    EXPECT_EQ(ShortChat(), "<b>Max: 5\n<b>Max: 6\n<b>Max: 7\n<b>Max: 8\n");
    Overlay().AddChatMessage(9, {}, "from nobody");
    Overlay().AddChatMessage(200, {}, "from nobody");
    RunFor(12.5f);
    EXPECT_TRUE(ContainsText(Overlay().chat.chatText->Text(), "<color=#FFFFFF>: 8"));
    RunFor(1.45f);
    // The last two hex digits are the opacity. A first digit of 7 or 8 means 112 to 143 of 255,
    // about half, some 14 s after the line came. At about 15 s it is gone.
    EXPECT_THAT(Overlay().chat.chatText->Text(), testing::ContainsRegex("<color=#FFFFFF[78].>: 8"));
    RunFor(1.2f);
    EXPECT_EQ(ShortChat(), "");
    Tap("Chat");
    EXPECT_TRUE(Shows("<b>Max: 2\n") && Shows("<b>Max: 8\n"));
    EXPECT_FALSE(Shows("<b>Max: 1"));

    Peer& talker = Meet("The Longest Of All Names", Cop, Ahead(2, 7));
    std::string speech;
    while (speech.size() < NetMsg_ChatMessage::maxLength) speech += "Meet me at the Central Bank. ";
    speech.resize(NetMsg_ChatMessage::maxLength);
    // Both are Cops, so he gets the team lines. Seven of the greatest length fill the whole chat.
    for (int line = 0; line < 7; ++line) talker.Say(speech, NetMsg_ChatMessage::OwnTeam);
    RunFor(0.5f);
    EXPECT_TRUE(TextsFit());
    Shot("chat-long-open");
    Tap("Chat");
    EXPECT_TRUE(TextsFit());
    Shot("chat-long");
}

TEST_F(Chat, TheKillFeedKeepsTheLastFiveForTwelveSeconds) {
    JoinAs("Ann", Robber, Street());
    Peer& bob = Meet("Bob", Cop, Ahead(3, 8));
    std::vector<Peer*> robbers;
    for (const char* name : {"Dee", "Eve", "Fingers", "Gus", "Nightowl", "<b>Max"}) {
        // The size is read before the new one is added, so they stand in a row from 6 to 11 m.
        robbers.push_back(&Meet(name, Robber, Ahead(-2, 6 + static_cast<float>(robbers.size()))));
        server.MakeWanted(robbers.back()->id);
    }
    DrawWeapon(4);
    bob.Draw(1);
    bob.Say("Hands up, all of you!");
    robbers[4]->Say("He is on to us, run!", NetMsg_ChatMessage::OwnTeam);
    for (Peer* robber : robbers | std::views::take(5)) {
        // Shoots again at each look until the health is 0. The comma makes the second part the
        // result of the wait.
        WaitUntil("his fall", [&] { return bob.Shoot({robber->id}), robber->Self().health == 0; }, 2);
    }
    bob.StopShooting();
    // Falls without a killer, so his line has no name in front.
    robbers.back()->Die();
    WaitUntil("the last line", [] { return ContainsText(PlainText(Feed().back()->Text()), "<b>Max"); }, 3);

    Lines lines;
    for (const Label* line : Feed()) lines.push_back(PlainText(line->Text()));
    // Six fell and five lines stay: Dee's, the oldest, is gone. The two spaces are what is left
    // around the weapon's picture when the markup is removed.
    EXPECT_EQ(lines, (Lines{"Bob  Eve", "Bob  Fingers", "Bob  Gus", "Bob  Nightowl", " <b>Max"}));
    EXPECT_TRUE(ContainsText(Feed().front()->Text(), " <sprite=0> "));
    EXPECT_TRUE(TextsFit());
    Shot("kill-feed");
    RunFor(11);
    // Half faded after 11 s, and gone by 12.1 s.
    EXPECT_NEAR(Feed().back()->Alpha(), 0.5f, 0.05f);
    RunFor(1.1f);
    EXPECT_TRUE(Feed().empty());
}

TEST_F(Chat, ANewcomersHintPointsAtTheMinimapAndLeavesTheChatButtonsInSight) {
    showHints = true;
    JoinAs("Ann", Robber, Street());
    const auto onScreen = [](std::string_view what) {
        const UiFrame frame = FindWidget(what)->rect().Frame();
        const Vec2 a = frame.ToScreen(frame.min), b = frame.ToScreen(frame.max);
        // The change to screen space may swap the corners, so the smaller and larger values are
        // picked anew. Corners (10, 90) and (60, 40) give a rectangle from (10, 40) to (60, 90).
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    // Must hold before onScreen is used, which reads the widget without a test for null.
    ASSERT_TRUE(FindWidget("MiniMapHint/Finger"));
    // The finger bounces to and fro.
    for (const float end = Time::Now() + 2; Time::Now() < end;) {
        RunFrames();
        const Rect finger = onScreen("MiniMapHint/Finger");
        EXPECT_TRUE(finger.Overlaps(onScreen("MiniMap")));
        // Ends the test at the first overlap, so a fault is not repeated for every frame of the
        // two seconds.
        for (const char* button : {"Chat", "TeamChat"}) ASSERT_FALSE(finger.Overlaps(onScreen(button))) << button;
    }
    EXPECT_TRUE(KeyCapsStandByTheirControls());
}

}  // namespace
}  // namespace corvadine
