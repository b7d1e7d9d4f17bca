/*
 * Makes what is seen and heard of a shot: the flash at the muzzle, the impacts by the tag of what
 * was hit, and the wire of the taser. The particles are Puff recipes handed to AddPuff. A muzzle
 * flash is built straight onto its weapon as a nest of systems, so that playing the outermost
 * plays the rest. An impact is instead returned as a factory, and the objects it makes stay
 * inactive until something enables them.
 */
#include "content/weapons/shot_effects.h"

#include "content/kit/materials.h"
#include "content/weapons/arsenal.h"
#include "content/weapons/particles.h"
#include "content/weapons/weapon_sounds.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "player/effects/self_disable.h"
#include "player/effects/taser_wire.h"

namespace corvadine::content {
namespace {

constexpr Color flame{1, 0.62f, 0.2f};
// Its alpha is 0, so sparks that end in this colour fade out as they redden.
constexpr Color ember{1, 0.4f, 0.08f, 0};
constexpr Color arc{0.6f, 0.82f, 1};
constexpr Color dust{0.82f, 0.78f, 0.7f, 0.75f};
constexpr Color blood{0.62f, 0.07f, 0.07f, 0.6f};

// clang-format off
constexpr Puff sparks{.count = 9, .lifetime = {0.15f, 0.4f}, .speed = {2, 7}, .size = {0.04f, 0.06f}, .from = flame,
                      .to = ember, .spread = 70, .gravity = 9, .streak = 0.035f};
constexpr Puff glint{.lifetime = {0.07f}, .size = {0.45f}, .from = flame, .to = ember};
constexpr Puff dustCloud{.count = 4, .lifetime = {0.45f, 0.8f}, .speed = {0.4f, 2.2f}, .size = {0.14f, 0.24f},
                         .from = dust, .to = dust.WithAlpha(0), .spread = 22, .growth = 3.2f, .drag = 4};
// Chips keep one colour to the end and fall under gravity, unlike the dust cloud, which fades,
// spreads and is slowed by drag.
constexpr Puff chips{.count = 6, .lifetime = {0.35f, 0.6f}, .speed = {1.5f, 4}, .size = {0.015f, 0.035f},
                     .from = dust.Shaded(0.45f), .to = dust.Shaded(0.45f), .spread = 55, .gravity = 11};
constexpr Puff redMist{.count = 7, .lifetime = {0.2f, 0.4f}, .speed = {0.6f, 2.2f}, .size = {0.05f, 0.12f},
                       .from = blood, .to = blood.WithAlpha(0), .spread = 60, .growth = 3.2f, .gravity = 2, .drag = 4};
constexpr Puff discharge{.count = 14, .lifetime = {0.15f, 0.6f}, .speed = {1, 3.5f}, .size = {0.04f, 0.07f},
                         .from = arc, .to = arc.WithAlpha(0), .drag = 3, .streak = 0.06f};
constexpr Puff arcGlow{.lifetime = {0.3f}, .size = {0.8f}, .from = arc, .to = arc.WithAlpha(0)};
// clang-format on

struct Spray {
    MaterialPtr material;
    Puff puff;
};

// The lambda copies the sound and the sprays, so it can be called again and again after the
// caller's lists are gone. Each call builds a separate object.
Template Impact(SoundPtr sound, std::vector<Spray> sprays) {
    return [=]() -> Object& {
        Object& root = NewObject("Impact");
        // Switched off before the sound and the particles are added, because these play on being
        // enabled and would otherwise start while the object is still being built.
        root.SetActive(false);
        root.Add<SelfDisable>();
        AudioSource& source = root.Add<AudioSource>().Positional(4, 60);
        source.clip = sound;
        source.playWhenEnabled = true;
        for (const Spray& spray : sprays) {
            // The sprays are siblings, so none plays another, and each needs `playWhenEnabled` for
            // itself.
            ParticleSystem& particles = AddPuff(root, spray.material, spray.puff);
            particles.transform().SetLocalPosition({0, 0, 0.06f});
            particles.playWhenEnabled = true;
        }
        return root;
    };
}

}  // namespace

ParticleSystem& AddMuzzleFlash(Object& weapon, int weaponIndex, float scale) {
    const WeaponDesign& design = DesignOf(weaponIndex);
    const bool electric = design.kind == WeaponDesign::Kind::Taser;
    // A silencer fixes the size whatever the calibre. Otherwise a calibre of 0.5 gives 0.25 at a
    // scale of 1.
    const float size = scale * (design.silenced ? 0.08f : Lerp(0.14f, 0.36f, design.calibre));
    const Color color = electric ? arc : flame;
    const Color faded = electric ? arc.WithAlpha(0) : ember.WithAlpha(0.4f);

    // clang-format off
    ParticleSystem& flash = AddPuff(weapon, StarMaterial(),
        {.count = 2, .lifetime = {0.05f}, .size = {size * 0.8f, size * 1.2f}, .from = color, .to = faded});
    // Speed grows with size as well, to keep the tongue in proportion: at 0.25 it is 1 to 6.5,
    // which in 0.05 seconds carries a particle 0.05 to about 0.33.
    ParticleSystem& tongue = AddPuff(flash.object(), GlowMaterial(),
        {.count = 6, .lifetime = {0.05f}, .speed = {size * 4, size * 26}, .size = {size * 0.45f, size * 0.7f},
         .from = color, .to = faded, .spread = 9});
    // The smoke outlives the flash and, with its negative gravity, drifts upwards.
    AddPuff(flash.object(), SmokeMaterial(),
        {.count = 2, .lifetime = {0.25f, 0.45f}, .speed = {0.5f, 1.4f}, .size = {size * 0.25f},
         .from = dust.WithAlpha(0.22f), .to = dust.WithAlpha(0), .spread = 14, .growth = 3.5f, .gravity = -0.6f,
         .drag = 4}).attached = true;
    // clang-format on
    flash.attached = tongue.attached = true;
    // Moving the outer system is enough, as the other two are its children. `weapon` must be the
    // object from whose origin the muzzle is measured.
    flash.transform().SetLocalPosition(PartsOf(weaponIndex).muzzle + Vec3{0, 0, 0.02f});
    return flash;
}

// Nothing here starts the sparks; that is left to the caller.
ParticleSystem& AddSparks(Object& parent) {
    return AddPuff(parent, GlowMaterial(), sparks);
}

std::vector<ImpactEffects> BulletImpacts() {
    // One factory serves the three metal tags, but each impact made from it is still an object of
    // its own.
    const Template metal = Impact(MetalImpactSound(), {{GlowMaterial(), sparks}, {StarMaterial(), glint}});
    return {
        {Tag::Character, Impact(BodyImpactSound(), {{SmokeMaterial(), redMist}})},
        {Tag::Car, metal},
        {Tag::DestructiblePieces, metal},
        {Tag::StreetProps, metal},
        {"Taser", Impact(ShockSound(), {{GlowMaterial(), discharge}, {StarMaterial(), arcGlow}})},
        {"Untagged",
         Impact(StoneImpactSound(), {{SmokeMaterial(), dustCloud}, {FlatMaterial(), chips}, {StarMaterial(), glint}})},
    };
}

// The line starts switched off while its object stays active, so the TaserWire on it is enabled
// before there is a wire to see.
Object& BuildTaserWire() {
    Object& root = NewObject("TaserWire");
    TaserWire& wire = root.Add<TaserWire>();
    wire.wireSpeed = 3;
    wire.lineRenderer = root.Add<LineRenderer>(FlatMaterial());
    wire.lineRenderer->width = 0.008f;
    wire.lineRenderer->SetEnabled(false);
    return root;
}

}  // namespace corvadine::content
