/*
 * Puts together blasts and breaking glass from particle looks, a sound and the player component
 * that refers to both. In a fire or a glare the first puff is stood upright and the others hang
 * from its object, so they share its lift and direction. The vault blast and the glass breaks are
 * added to an object that the caller passes in, while the frag and stun blasts are built as new
 * inactive roots for the pools. Materials that must draw in front are copies, made on first use
 * and then reused by later effects.
 */
#include "content/weapons/blast_effects.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/weapons/particles.h"
#include "content/weapons/weapon_sounds.h"
#include "platform/audio/audio_source.h"
#include "player/effects/grenade_explosion.h"
#include "player/effects/the_explosion.h"
#include "player/effects/the_glass_break.h"

namespace corvadine::content {
namespace {

constexpr Color whiteHot{1, 0.95f, 0.8f};
constexpr Color fire{1, 0.55f, 0.12f};
// The alpha is 0, so flames, embers and the flash fade out as they redden instead of vanishing at
// the end of their lives.
constexpr Color dyingFire{0.75f, 0.16f, 0.03f, 0};
constexpr Color soot{0.2f, 0.19f, 0.19f, 0.8f};
constexpr Color ash{0.5f, 0.48f, 0.46f, 0};
constexpr Color paleSmoke{0.92f, 0.92f, 0.94f, 0.6f};

// clang-format off
constexpr Puff flash{.count = 2, .lifetime = {0.16f}, .size = {8}, .from = whiteHot, .to = dyingFire};
// Negative gravity makes the flames rise, while the strong drag soon slows a burst that leaves at
// up to 18.
constexpr Puff fireball{.count = 20, .lifetime = {0.3f, 0.9f}, .speed = {5, 18}, .size = {0.9f, 2}, .from = fire,
                        .to = dyingFire, .spread = 85, .growth = 2.2f, .gravity = -4, .drag = 5};
constexpr Puff core{.count = 8, .lifetime = {0.3f, 0.7f}, .speed = {4, 12}, .size = {2.5f, 4}, .from = fire,
                    .to = dyingFire, .spread = 80, .growth = 1.6f, .drag = 5};
// Lives of 1.6 to 2.8 outlast the longest flame, at 0.9, so dark smoke still hangs there when the
// fire has gone.
constexpr Puff smoke{.count = 12, .lifetime = {1.6f, 2.8f}, .speed = {3, 9}, .size = {1.3f, 2.1f}, .from = soot, .to = ash,
                     .spread = 70, .growth = 2.8f, .gravity = -2.2f, .drag = 2.6f};
constexpr Puff embers{.count = 36, .lifetime = {0.5f, 1.3f}, .speed = {8, 22}, .size = {0.1f, 0.2f}, .from = fire,
                      .to = dyingFire, .spread = 85, .gravity = 12, .drag = 1.2f, .streak = 0.045f};
// Both colours are soot, so the bits do not fade. Gravity of 14 brings one thrown straight up at 5
// back to its starting height after 2 * 5 / 14 = 0.71 s, before even the shortest life of 0.9 s
// ends.
constexpr Puff rubble{.count = 18, .lifetime = {0.9f, 1.5f}, .speed = {5, 12}, .size = {0.05f, 0.15f}, .from = soot,
                      .to = soot, .spread = 60, .gravity = 14};

constexpr Puff glare{.count = 3, .lifetime = {0.3f}, .size = {9}, .from = Color::white, .to = {0.7f, 0.85f, 1, 0}};
constexpr Puff glitter{.count = 30, .lifetime = {0.3f, 0.8f}, .speed = {5, 14}, .size = {0.08f, 0.14f},
                       .from = Color::white, .to = whiteHot.WithAlpha(0), .spread = 90, .gravity = 8, .drag = 2,
                       .streak = 0.04f};
constexpr Puff haze{.count = 8, .lifetime = {1.5f, 2.6f}, .speed = {1, 4}, .size = {0.7f, 1.1f}, .from = paleSmoke,
                    .to = paleSmoke.WithAlpha(0), .spread = 85, .growth = 3, .gravity = -0.8f, .drag = 2.5f};

constexpr Puff shards{.count = 46, .lifetime = {0.5f, 0.9f}, .speed = {0.8f, 3}, .size = {0.02f, 0.07f},
                      .from = palette::white, .to = palette::glass.WithAlpha(0.4f), .spread = 80, .gravity = 9.8f,
                      .radius = 0.35f};
// A window's pane comes down all over it, in glinting pieces that are seen from across the street.
constexpr Puff paneShards{.count = 70, .lifetime = {0.6f, 1.1f}, .speed = {0.4f, 2}, .size = {0.025f, 0.07f},
                          .from = Color{0.88f, 0.95f, 1, 0.8f}, .to = palette::glass.WithAlpha(0.2f), .spread = 180,
                          .gravity = 9.8f, .radius = 0.6f};
// clang-format on

/// The first puff of an effect, which throws its particles upwards and carries the others.
ParticleSystem& AddUpright(Object& place, const MaterialPtr& material, const Puff& puff) {
    ParticleSystem& system = AddPuff(place, material, puff);
    // Looking along up turns the local z axis towards the sky, so whatever hangs from this system
    // measures height along z.
    system.transform().SetLocalPose({0, 0.3f, 0}, Quat::LookRotation(Vec3::up, Vec3::back));
    return system;
}

/// Shines by itself, and shows in front of the smoke and of lower ranks.
MaterialPtr InFront(const MaterialPtr& usual, int rank) {
    // It has to be a copy: the smoke itself still draws with the usual material, which must keep
    // its shader and its place in the queue.
    const auto material = std::make_shared<Material>(*usual);
    material->shader = Material::Shader::Unlit;
    material->renderQueue += rank;
    return material;
}

/// It is lifted, so that the ground does not cut through its brightest part.
void AddFlash(ParticleSystem& first, const Puff& puff) {
    static const MaterialPtr rays = InFront(StarMaterial(), 2);
    // Local z is height here, because the first puff is upright. The flash of size 8 sits 8 / 6 =
    // 1.33 above that puff, and the glare of size 9 sits 1.5 above it.
    AddPuff(first.object(), rays, puff).transform().SetLocalPosition({0, 0, puff.size.low / 6});
}

ParticleSystem& AddFire(Object& place) {
    // Smoke goes first because it carries the rest. It keeps the usual material, so the flames at
    // rank 1 and the glowing parts at rank 2 are queued after it.
    ParticleSystem& first = AddUpright(place, SmokeMaterial(), smoke);
    AddPuff(first.object(), FlatMaterial(), rubble);
    static const MaterialPtr flames = InFront(SmokeMaterial(), 1);
    static const MaterialPtr heat = InFront(GlowMaterial(), 2);
    AddPuff(first.object(), flames, fireball);
    AddPuff(first.object(), heat, core);
    AddPuff(first.object(), heat, embers);
    AddFlash(first, flash);
    return first;
}

// It has the same signature as AddFire, so BuildBlast can take either. Here the haze is the
// carrier and the system that the explosion refers to.
ParticleSystem& AddGlare(Object& place) {
    ParticleSystem& first = AddUpright(place, SmokeMaterial(), haze);
    AddPuff(first.object(), GlowMaterial(), glitter);
    AddFlash(first, glare);
    return first;
}

AudioSource& AddBang(Object& place, SoundPtr sound) {
    AudioSource& source = place.Add<AudioSource>().Positional(14, 350);
    source.clip = std::move(sound);
    return source;
}

Object& BuildBlast(ParticleSystem& (*addParticles)(Object&), SoundPtr sound) {
    Object& root = NewObject("Blast");
    // It is switched off before any component goes on and is returned that way, so nothing is live
    // while the explosion's fields are still empty.
    root.SetActive(false);
    GrenadeExplosion& explosion = root.Add<GrenadeExplosion>();
    explosion.particles = addParticles(root);
    explosion.audio = AddBang(root, std::move(sound));
    return root;
}

TheGlassBreak& AddShattering(Object& place, ParticleSystem& pieces) {
    TheGlassBreak& glass = place.Add<TheGlassBreak>();
    glass.piecesParticles = pieces;
    // The Puff tables set no spin, so both kinds of glass get it here. This goes through the field
    // assigned just above, so the two lines cannot be swapped.
    glass.piecesParticles->spin = {-500, 500};
    glass.audioSource = place.Add<AudioSource>().Positional(4, 50);
    glass.audioSource->clip = GlassBreakSound();
    return glass;
}

}  // namespace

// Unlike the pooled blasts, this leaves the active state of `place` alone. It shares AddFire with
// the frag blast, so a change to those puffs shows in both.
TheExplosion& AddVaultBlast(Object& place) {
    TheExplosion& explosion = place.Add<TheExplosion>();
    explosion.particles = AddFire(place);
    explosion.audioSource = AddBang(place, ExplosionSound());
    return explosion;
}

TheGlassBreak& AddGlassBreak(Object& place) {
    return AddShattering(place, AddUpright(place, FlatMaterial(), shards));
}

TheGlassBreak& AddPaneBreak(Object& place) {
    // A spread of 180 covers all directions, so these pieces need no upright turn, and they start
    // round `place` itself instead of 0.3 above it.
    return AddShattering(place, AddPuff(place, FlatMaterial(), paneShards));
}

Object& BuildFragBlast() {
    return BuildBlast(AddFire, ExplosionSound());
}

Object& BuildStunBlast() {
    return BuildBlast(AddGlare, StunBangSound());
}

}  // namespace corvadine::content
