#pragma once

/// The element ids of each kind of site, which its robber job, its cop job and its multiplayer site share.
/// The doors come first, from 0 to `doorCount` - 1.
namespace corvadine {

struct GasStationElement {
    static constexpr int doorCount = 3;
    /// Opening this one counts as a threat.
    static constexpr int counterDoor = 1;
    enum : int { Drawer1 = doorCount, Drawer2, DrawerCash1, DrawerCash2, CashSingle };
};

/// The props of a safe that is drilled open, counted from its door's element id.
struct SafeElement {
    enum : int { Door, Drill, Cash, CashChange, Count };
};

/// The props of a shop's display cases, counted from the glass's element id.
struct CaseElement {
    enum : int { Glass, Jewellery, GlassBreak };
};

struct BetCenterElement {
    static constexpr int doorCount = 2;
    enum : int { SafeDoor = doorCount, Drill, Cash, CashChange };
};

struct JewelryStoreElement {
    static constexpr int doorCount = 4;
    enum : int { SafeDoor = doorCount, Drill, Cash, CashChange, Glass, Jewellery, GlassBreak };
};

struct WatchShopElement {
    static constexpr int doorCount = 3;
    enum : int { Glass = doorCount, Jewellery, GlassBreak };
};

/// The Central Bank and the Casino.
struct VaultElement {
    static constexpr int doorCount = 5;
    enum : int { SafeDoor = doorCount, Bombs, Explosion, Cash, CashChange, DoorPieces };
};

struct BlueCorpElement {
    static constexpr int doorCount = 9;
    enum : int { HackingConsole = doorCount, CopyingConsole };
};

struct RaidElement {
    static constexpr int doorCount = 25;
    enum : int { Cash = doorCount, CashChange };
};

}  // namespace corvadine
