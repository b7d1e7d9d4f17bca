/*
 * Synthesises the sounds of weapons and impacts from noise, simple waves and chimes. Small pieces
 * such as Clack, Rack and Report are mixed into longer recipes, which OneShotSound turns into
 * sounds. SoundsOf builds the sets of all weapons at its first call; the other public functions
 * each keep one sound in a static. Pump and reload noises are placed by the same timing constants
 * that WeaponMoves uses, so a change to those shifts what is seen and what is heard together.
 */
#include "content/weapons/weapon_sounds.h"

#include "content/kit/sound_builder.h"
#include "content/weapons/arsenal.h"
#include "content/weapons/weapon_timing.h"

namespace corvadine::content {
namespace {

using Kind = WeaponDesign::Kind;

/// Two pieces of a mechanism meeting.
Wave Clack(float hz, unsigned seed = 1) {
    // A burst of noise around hz, three ringing partials that are not whole multiples of one
    // another, and a thud that falls from hz / 5 to hz / 10: from 200 to 100 for a hz of 1000.
    constexpr float length = 0.09f;
    return Wave(length)
        .Add(WhiteNoise(length, seed).BandPass(hz, 2.5f).Shape(Strike(0.05f)).Normalise())
        .Add(Chime(length, {hz * 0.8f, hz * 1.7f, hz * 2.9f}), 0.3f)
        .Add(SineWave(length, Glide(hz / 5, hz / 10, 0.03f)).Shape(Strike(0.05f)), 0.5f);
}

Wave Scrape(float seconds, float fromHz, float toHz) {
    return WhiteNoise(seconds, 5)
        .BandPass(Glide(fromHz, toHz, seconds), 3)
        .Shape(Sustain(seconds, seconds / 2, seconds / 3));
}

/// A pump, a bolt or a slide going back and then forwards.
Wave Rack(float hz) {
    // Starts from an empty wave, so Add has to lengthen it. The second clack is higher, 1755 Hz
    // where the first has 1300, and has its own seed, so that it isn't the same noise played
    // twice.
    return Wave(0)
        .Add(Scrape(0.08f, hz, 2 * hz))
        .Add(Clack(hz), 0.8f, 0.06f)
        .Add(Clack(hz * 1.35f, 2), 1, 0.06f + cycleSeconds);
}

Wave Report(float length, float calibre, unsigned seed) {
    // The larger the calibre, the longer and lower the shot. At 0.5, ring is 0.32 s, the crack
    // keeps what lies above 1850 Hz, and the filter on the blast glides from 5600 to 580 Hz in
    // 0.16 s.
    const float ring = Lerp(0.14f, 0.5f, calibre);
    const Wave crack = WhiteNoise(length, seed).HighPass(Lerp(2600, 1100, calibre)).Shape(Strike(0.035f, 0.0002f));
    const Wave blast = WhiteNoise(length, seed + 7)
                           .LowPass(Glide(Lerp(7000, 4200, calibre), Lerp(900, 260, calibre), ring / 2), 1.2f)
                           .Shape(Strike(ring));
    const Wave thump =
        SineWave(length, Glide(Lerp(260, 140, calibre), Lerp(80, 38, calibre), ring / 3)).Shape(Strike(ring * 0.7f));
    const Wave street =
        WhiteNoise(length, seed + 13).BandPass(Glide(900, 300, length), 0.8f).Shape(Strike(length, 0.03f));
    // Drive acts on the crack, blast and thump alone, as the street's tail and the echo come after
    // it.
    return Wave(length).Add(crack, 0.8f).Add(blast, 1.3f).Add(thump).Drive(2.5f).Add(street, 0.35f).Echo(0.13f, 0.14f);
}

SoundPtr GunShot(const WeaponDesign& design, unsigned seed) {
    const bool cycles = design.kind == Kind::Shotgun || design.kind == Kind::Rifle;
    // The seeds from Record are 3 * weaponIndex + take, so seed % 3 is the take, and the three
    // takes add 0, 0.025 and 0.05 to the calibre.
    const float calibre = design.calibre + 0.025f * static_cast<float>(seed % 3);
    return OneShotSound(Lerp(0.45f, 1.3f, calibre), Lerp(level::normal, level::loud, calibre), [=](float length) {
        Wave shot = Report(length, calibre, seed);
        // The rack starts at cycleDelay and its first clack comes 0.06 s later, close to where
        // Fire has the action fully drawn, at cycleDelay + 0.08.
        return cycles ? shot.Add(Rack(1300), 0.3f, cycleDelay) : shot.Add(Clack(2600, seed), 0.15f, 0.045f);
    });
}

SoundPtr SilencedShot(unsigned seed) {
    return OneShotSound(0.22f, level::quiet, [seed](float length) {
        const Wave puff = WhiteNoise(length, seed).BandPass(Glide(2400, 500, 0.08f), 1.2f).Shape(Strike(0.13f, 0.003f));
        return Wave(length).Add(puff, 2).Add(Clack(1900, seed), 0.5f, 0.02f);
    });
}

Wave Arc(float length) {
    // The high-pass takes away the 22 Hz wave itself and leaves the snap of its edges.
    return SquareWave(length, 22, 0.12f).HighPass(1800, 3).Add(Crackle(length, 260).BandPass(3800), 1.5f);
}

SoundPtr TaserShot() {
    return OneShotSound(0.8f, level::normal, [](float length) {
        return Wave(length).Add(Clack(900), 1.5f).Add(Arc(0.7f).Shape(Sustain(0.7f, 0.01f, 0.35f)), 0.6f, 0.06f);
    });
}

SoundPtr LauncherShot() {
    return OneShotSound(0.7f, level::loud, [](float length) {
        const Wave bloop = SineWave(length, Glide(330, 70, 0.13f)).Shape(Strike(0.3f, 0.004f));
        const Wave gas = WhiteNoise(length).BandPass(Glide(800, 220, 0.2f), 4).Shape(Strike(0.3f));
        return Wave(length).Add(bloop).Add(gas, 2).Drive(1.5f).Add(Clack(1200), 0.25f, 0.4f).Reverb(0.4f, 0.2f);
    });
}

std::vector<SoundPtr> GrenadeHandling() {
    return {OneShotSound(0.5f, level::quiet,
                         [](float length) {
                             return Wave(length).Add(Clack(3000), 1, 0.12f).Add(Chime(0.3f, {4100, 6300}), 0.4f, 0.16f);
                         }),
            OneShotSound(0.35f, level::quiet, [](float length) {
                return Scrape(length, 350, 1300).Add(Chime(0.15f, {3300, 5200}), 0.05f);
            })};
}

SoundPtr MagazineChange(float seconds, float hz) {
    return OneShotSound(seconds, level::quiet, [hz](float length) {
        // Multiplying by length turns the phases of ChangeMagazine into seconds, so the noises fit
        // whatever reload time is passed. The scrape going in lasts 0.12 s and starts 0.12 s
        // early, so it ends on the clack that seats the magazine.
        return Wave(length)
            .Add(Clack(hz * 1.4f), 0.6f, length * magazineOut)
            .Add(Scrape(0.18f, hz * 1.5f, hz * 0.7f), 0.7f, length * magazineOut + 0.03f)
            .Add(Scrape(0.12f, hz * 0.7f, hz * 1.4f), 0.7f, length * magazineIn - 0.12f)
            .Add(Clack(hz * 0.7f, 3), 1, length * magazineIn)
            .Add(Rack(hz), 0.9f, length * actionRacked - 0.1f);
    });
}

std::vector<SoundPtr> ShellLoading() {
    return {
        OneShotSound(0.4f, level::normal, [](float) { return Rack(1300); }),
        OneShotSound(0.25f, level::quiet, [](float) { return Scrape(0.08f, 700, 1500).Add(Clack(1000), 1, 0.06f); })};
}

WeaponSounds Record(int weaponIndex) {
    const WeaponDesign& design = DesignOf(weaponIndex);
    // Made before the kind is looked at, so ReloadSeconds has to accept grenades too. A calibre of
    // 0.5 gives 1750 Hz.
    const SoundPtr reload = MagazineChange(ReloadSeconds(weaponIndex), Lerp(2200, 1300, design.calibre));
    if (design.kind == Kind::Grenade) return {GrenadeHandling()};
    if (design.kind == Kind::Launcher) return {{LauncherShot()}, {reload}};
    if (design.kind == Kind::Taser) return {{TaserShot()}, {reload}};

    WeaponSounds sounds{.reloads = design.kind == Kind::Shotgun ? ShellLoading() : std::vector{reload}};
    for (unsigned take = 0; take < 3; ++take) {
        // Gives each weapon three seeds that no other shares: 12, 13 and 14 for weapon 4.
        const unsigned seed = 3 * weaponIndex + take;
        sounds.shots.push_back(design.silenced ? SilencedShot(seed) : GunShot(design, seed));
    }
    return sounds;
}

}  // namespace

const WeaponSounds& SoundsOf(int weaponIndex) {
    static const std::vector<WeaponSounds> sounds = [] {
        std::vector<WeaponSounds> all;
        for (int index = 1; index <= MPWeaponsData::Count; ++index) all.push_back(Record(index));
        return all;
    }();
    // Weapon indices start at 1. An index of 0, or one above Count, makes at() throw
    // std::out_of_range.
    return sounds.at(weaponIndex - 1);
}

SoundPtr ExplosionSound() {
    static const SoundPtr sound = OneShotSound(2.8f, level::loudest, [](float length) {
        const Wave roar = WhiteNoise(length).LowPass(Glide(3200, 110, 0.7f), 1.1f).Shape(Strike(length, 0.004f));
        const Wave boom = SineWave(length, Glide(95, 28, 0.5f)).Shape(Strike(1.2f));
        const Wave debris = Crackle(2, Glide(160, 8, 2)).BandPass(1700, 1).Shape(Strike(2, 0.2f));
        // The debris is added after Drive, which therefore doesn't touch it. It starts at 0.25 s
        // and lasts 2 s, so it ends within the 2.8 s.
        return Wave(length).Add(roar, 2.5f).Add(boom).Drive(3).Add(debris, 0.5f, 0.25f).Echo(0.21f, 0.25f);
    });
    return sound;
}

SoundPtr StunBangSound() {
    // A gun's report of middling calibre, driven a second time with its tail and echo included,
    // then given a long reverb.
    static const SoundPtr sound = OneShotSound(
        1.6f, level::loudest, [](float length) { return Report(length, 0.55f, 99).Drive(4).Reverb(1.3f, 0.45f); });
    return sound;
}

SoundPtr GrenadeBounceSound() {
    static const SoundPtr sound = OneShotSound(
        0.25f, level::normal, [](float length) { return Chime(length, {930, 1710, 2850}).Add(Clack(800)); });
    return sound;
}

SoundPtr GlassBreakSound() {
    static const SoundPtr sound = OneShotSound(1.2f, level::loud, [](float length) {
        Wave glass = WhiteNoise(length).HighPass(2500).Shape(Strike(0.3f));
        for (int shard = 0; shard < 9; ++shard) {
            const auto n = static_cast<float>(shard);
            // Repeat scatters the pitches without random numbers: 2900, 4790, 3180 and 5070 Hz for
            // the first four shards. The squared n spaces them ever wider, until the last one
            // starts at 0.704 s with a gain of 0.12.
            const float hz = 2900 + 700 * Repeat(n * 2.7f, 5);
            glass.Add(Chime(0.25f, {hz, hz * 1.53f}), 0.4f - 0.035f * n, 0.011f * n * n);
        }
        return glass.Add(Crackle(length, Glide(300, 10, length)).HighPass(4000), 0.5f);
    });
    return sound;
}

SoundPtr StoneImpactSound() {
    static const SoundPtr sound = OneShotSound(0.25f, level::quiet, [](float length) {
        return WhiteNoise(length)
            .BandPass(Glide(2600, 700, 0.08f), 1)
            .Shape(Strike(0.12f))
            .Add(Crackle(length, 90).BandPass(3000).Shape(Strike(length)), 0.8f);
    });
    return sound;
}

SoundPtr MetalImpactSound() {
    static const SoundPtr sound = OneShotSound(0.3f, level::quiet, [](float length) {
        return Chime(length, {1240, 2130, 3470, 5100}).Add(Clack(1700), 1.4f);
    });
    return sound;
}

SoundPtr BodyImpactSound() {
    static const SoundPtr sound = OneShotSound(0.16f, level::normal, [](float length) {
        // Shape comes last, so that the thud and the noise die away together.
        return SineWave(length, Glide(210, 70, 0.06f))
            .Add(WhiteNoise(length).LowPass(1100), 1.5f)
            .Shape(Strike(length));
    });
    return sound;
}

SoundPtr ShockSound() {
    static const SoundPtr sound =
        OneShotSound(0.8f, level::quiet, [](float length) { return Arc(length).Shape(Sustain(length, 0.01f, 0.3f)); });
    return sound;
}

}  // namespace corvadine::content
