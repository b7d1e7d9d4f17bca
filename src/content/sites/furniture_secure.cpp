/*
 * Builds bunks, tables, racks and strongboxes from boxes, panels and extruded outlines added to
 * the mesh of the Piece passed in. The functions work in the piece's own space: the floor is y =
 * 0, x runs along the width from the centre, and piece.Front() is the negative z of the face.
 * Across yields the x of repeated units, and piece.luck supplies variation. A frame from mesh.At
 * applies for as long as its variable lives, so those idle-looking locals must stay.
 */
#include <ranges>
#include "content/kit/palette.h"
#include "content/sites/furniture.h"

namespace corvadine::content::furniture {

using namespace palette;

void Bunk(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.OnBothSides([&] {
        for (const float z : {piece.Front(), -piece.Front()})
            mesh.Block({piece.width / 2, 0, z}, {0.05f, piece.height, 0.05f}, gunMetal);
    });
    // Parts of a bed overlap a little so that no gap shows: the frame ends at y + 0.03 and the
    // mattress starts at y + 0.025. The pillow ends at x = 0.925 whatever the width, so a bunk
    // needs about 1.95 to keep it on the mattress.
    for (const float y : {0.4f, 1.35f}) {
        mesh.Box({0, y, 0}, {piece.width, 0.06f, piece.depth}, gunMetal);
        mesh.BevelBox({0, y + 0.09f, 0}, {piece.width - 0.1f, 0.13f, piece.depth - 0.06f}, 0.04f, olive);
        mesh.BevelBox({0.75f, y + 0.19f, 0}, {0.35f, 0.1f, 0.55f}, 0.04f, white);
    }
}

void CashTable(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.BevelBox({0, piece.height - 0.04f, 0}, {piece.width, 0.08f, piece.depth}, 0.02f, Finish(darkGrey).Glossy());
    mesh.Box({0, 0.16f, 0}, {piece.width - 0.1f, 0.04f, piece.depth - 0.1f}, steel);
    mesh.OnBothSides([&] {
        for (const float z : {piece.Front(), -piece.Front()})
            mesh.Block({piece.width / 2 - 0.08f, 0, z * 0.88f}, {0.08f, piece.height - 0.05f, 0.08f}, chrome);
    });
    for (const float x : piece.Across(0.6f)) {
        const auto sack = mesh.At({x * 0.9f, 0.18f, piece.luck.Range(-0.3f, 0.1f)});
        // Points are radius and height. The last one drops from 0.48 to 0.46 at radius 0, which
        // closes the sack with a dimple at its mouth.
        mesh.Lathe({{0.16f, 0}, {0.24f, 0.14f}, {0.18f, 0.32f}, {0.05f, 0.4f}, {0.1f, 0.48f}, {0, 0.46f}}, sandstone,
                   7);
    }
}

void Console(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const float front = piece.Front(), face = consoleScreenZ + 0.01f;
    mesh.ExtrudeX(
        {{front + 0.15f, 0}, {front, 0.82f}, {face, 0.98f}, {face, piece.height}, {-front, piece.height}, {-front, 0}},
        -piece.width / 2, piece.width / 2, Finish(gunMetal).Glossy(0.4f));
    mesh.OnBothSides([&] {
        for (const float y : {1.2f, 1.4f, 1.6f})
            mesh.Panel({0.75f, y, face - 0.005f}, {0.12f, 0.08f}, Finish(y > 1.5f ? signalRed : signalGreen).Glowing());
    });
    // The keyboard lies at mid-slope: 0.9 is halfway between 0.82 and 0.98 in the outline above.
    // The tilt is fixed, so 18 degrees fits the slope only while face is about 0.49 behind front.
    const auto desk = mesh.At({0, 0.9f, (front + face) / 2}, {-18, 0, 0});
    mesh.Block({}, {0.9f, 0.02f, 0.3f}, black);
    // Steps of 0.07 from -0.42 give 12 columns, the last at 0.35, with 0.015 between keys.
    for (float x = -0.42f; x < 0.4f; x += 0.07f) {
        for (const float z : {-0.12f, -0.04f, 0.04f})
            mesh.Floor({x, z}, {x + 0.055f, z + 0.06f}, 0.025f, Finish(skyBlue).Glowing());
    }
}

void DepositBoxes(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width + 0.06f, piece.height, piece.depth}, gunMetal);
    for (const float x : piece.Across(0.5f)) {
        // A door is 0.3 high about y, so stopping short of height - 0.15 keeps its top edge on the
        // block. A height of 2 gives five rows, from 0.35 to 1.71.
        for (float y = 0.35f; y < piece.height - 0.15f; y += 0.34f) {
            const Color brass = Lerp(gold, sandstone, piece.luck.Range(0.2f, 0.6f));
            mesh.Panel({x, y, piece.Front() - 0.005f}, {0.46f, 0.3f}, Finish(brass).Glossy(0.5f));
            mesh.Panel({x + 0.13f, y, piece.Front() - 0.01f}, {0.05f, 0.05f}, charcoal);
        }
    }
}

void GunRack(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({0, 0, 0.15f}, {piece.width, piece.height, 0.1f}, olive);
    mesh.Block({}, {piece.width, 0.7f, piece.depth}, gunMetal);
    // The rail spans z -0.03 to -0.01 and the rifles start at 0.01, so it passes in front of them
    // without cutting in.
    mesh.Box({0, 1.45f, -0.02f}, {piece.width, 0.04f, 0.02f}, red);
    for (const float x : piece.Across(0.4f)) {
        const auto rifle = mesh.At({x, 0.7f, 0.03f});
        mesh.ExtrudeZ({{-0.07f, 0}, {-0.03f, 0.3f}, {0.03f, 0.3f}, {0.04f, 0}}, -0.02f, 0.02f, wood);
        mesh.ExtrudeZ({{-0.04f, 0.3f},
                       {-0.04f, 0.42f},
                       {-0.15f, 0.45f},
                       {-0.15f, 0.52f},
                       {-0.04f, 0.5f},
                       {-0.01f, 0.8f},
                       {0, 1.05f},
                       {0.025f, 1.05f},
                       {0.04f, 0.3f}},
                      -0.02f, 0.02f, black);
    }
}

void Lockers(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    mesh.Block({}, {piece.width, piece.height, piece.depth}, navy);
    for (const float x : piece.Across(0.5f)) {
        mesh.Panel({x, 1.03f, piece.Front() - 0.005f}, {0.45f, 1.82f}, Finish(blue).Glossy(0.3f));
        for (const float y : {1.6f, 1.68f, 1.76f}) mesh.Panel({x, y, piece.Front() - 0.01f}, {0.28f, 0.025f}, navy);
        mesh.Box({x + 0.16f, 1, piece.Front() - 0.02f}, {0.03f, 0.15f, 0.03f}, chrome);
    }
}

void Safe(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    const Finish iron = Finish(gunMetal).Glossy(0.4f);
    const auto [low, high] = safeOpening;
    const float side = piece.width / 2, front = piece.Front();
    // The shell is four boxes around the opening, because one block would fill the inside. The
    // lining starts at z = 0.2, where the shelves end, so the depth must exceed 0.4.
    mesh.BoxBetween({-side, 0, front}, {low.x, piece.height, -front}, iron);
    mesh.BoxBetween({high.x, 0, front}, {side, piece.height, -front}, iron);
    mesh.BoxBetween({low.x, 0, front}, {high.x, low.y, -front}, iron);
    mesh.BoxBetween({low.x, high.y, front}, {high.x, piece.height, -front}, iron);
    mesh.BoxBetween({low.x, low.y, 0.2f}, {high.x, high.y, -front}, wine);
    for (const float y : safeShelves | std::views::drop(1))
        mesh.BoxBetween({low.x, y - 0.03f, front + 0.12f}, {high.x, y, 0.2f}, steel);
    mesh.Box({0, piece.height + 0.02f, 0}, {piece.width + 0.06f, 0.05f, piece.depth + 0.06f}, charcoal);
}

void ServerRack(const Piece& piece) {
    MeshBuilder& mesh = piece.mesh;
    for (const float x : piece.Across(0.8f)) {
        mesh.Block({x, 0, 0}, {0.77f, piece.height, piece.depth}, Finish(black).Glossy(0.5f));
        // The rear is the front turned by 180 degrees, so both faces use the same coordinates but
        // draw their own lights.
        for (const float yaw : {0.f, 180.f}) {
            const auto side = mesh.At({x, 0, 0}, {0, yaw, 0});
            mesh.Panel({0, piece.height - 0.1f, piece.Front() - 0.005f}, {0.66f, 0.04f}, Finish(signalBlue).Glowing());
            for (float y = 0.25f; y < piece.height - 0.25f; y += 0.25f) {
                mesh.Panel({0, y, piece.Front() - 0.005f}, {0.66f, 0.2f}, gunMetal);
                mesh.Panel(
                    {piece.luck.Range(0.1f, 0.26f), y, piece.Front() - 0.01f}, {0.07f, 0.035f},
                    Finish(piece.luck.Pick(std::array{signalGreen, signalGreen, signalAmber, shallows})).Glowing());
            }
        }
    }
}

}  // namespace corvadine::content::furniture
