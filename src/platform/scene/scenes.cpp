/*
 * Queues scene loads and unloads as shared operations and finishes them in Advance, between
 * frames. A load first runs its preparer on a worker, which leaves a builder in the operation;
 * Activate later hands that builder to the World. The caller's handle shares the operation's
 * state, so it can still be asked after the queue has dropped it. Unload closes a scene at once,
 * but its event waits in a list for AnnounceUnloads.
 */
#include "platform/scene/scenes.h"

#include "platform/base/workers.h"
#include "platform/scene/world.h"

namespace corvadine {

// Operations are made with designated initializers, which must follow the order of these members.
struct SceneOperation::State {
    std::string scene;
    bool isUnload = false;
    LoadMode mode = LoadMode::Additive;
    bool urgent = false;
    bool mayActivate = true;
    // Copied from the job by Advance, so Progress moves to 0.9 there and not at the moment the
    // worker finishes.
    bool prepared = false;
    bool done = false;
    BackgroundJob preparation;
    SceneBuilder build;
};

bool SceneOperation::IsDone() const {
    return !state || state->done;
}

float SceneOperation::Progress() const {
    return IsDone() ? 1 : state->prepared ? 0.9f : 0;
}

void SceneOperation::AllowActivation(bool allow) const {
    if (state) state->mayActivate = allow;
}

Scenes::~Scenes() {
    // Workers write into their operation through a reference, so they must finish before the list
    // releases it.
    for (const auto& operation : operations) operation->preparation.Wait();
}

void Scenes::Register(std::string name, SceneBuilder build) {
    // Returns a copy of the builder on each call, so the scene can be loaded repeatedly.
    RegisterPrepared(std::move(name), [build = std::move(build)] { return build; });
}

void Scenes::RegisterPrepared(std::string name, ScenePreparer prepare) {
    Current().recipes[std::move(name)] = std::move(prepare);
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Current().recipes) names.push_back(name);
    return names;
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    Current().BeginLoad(name, mode, /*urgent=*/true);
}

SceneOperation Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Current().BeginLoad(name, mode, /*urgent=*/false);
}

void Scenes::Unload(std::string_view name) {
    if (!IsLoaded(name)) return;
    // The name may belong to an object that is about to die.
    const std::string scene(name);
    World::Current().CloseScene(scene);
    Current().unannouncedUnloads.push_back(scene);
}

SceneOperation Scenes::UnloadAsync(std::string_view name) {
    if (!IsLoaded(name)) return {};
    return Current().Enqueue(std::make_shared<Operation>(Operation{.scene = std::string(name), .isUnload = true}));
}

bool Scenes::IsLoaded(std::string_view name) {
    return World::Current().HasScene(name);
}

const std::string& Scenes::MainSceneName() {
    return World::Current().MainSceneName();
}

SceneOperation Scenes::BeginLoad(std::string_view name, LoadMode mode, bool urgent) {
    const auto recipe = recipes.find(name);
    if (recipe == recipes.end()) {
        LogError("there is no scene named {}", name);
        return {};
    }
    auto load = std::make_shared<Operation>(Operation{.scene = recipe->first, .mode = mode, .urgent = urgent});
    // The reference stays valid because the state lives on the heap and only its pointer moves
    // into the queue. The preparer is copied, so registering the name again does not disturb a
    // running job.
    load->preparation = BackgroundJob([&build = load->build, prepare = recipe->second] { build = prepare(); });
    return Enqueue(std::move(load));
}

SceneOperation Scenes::Enqueue(std::shared_ptr<Operation> operation) {
    SceneOperation handle;
    handle.state = operations.emplace_back(std::move(operation));
    return handle;
}

void Scenes::Advance() {
    AnnounceUnloads();
    // To keep frames even, only one operation that can wait is finished between any two.
    bool frameHasRoom = true;
    // Walks a copy, since builders and event handlers may queue more operations. Those wait for
    // the next call.
    for (const auto& operation : std::vector(operations)) {
        if (operation->urgent || waitForWorkers) operation->preparation.Wait();
        operation->prepared = operation->preparation.IsDone();
        if (operation->done || !operation->prepared || !operation->mayActivate) continue;
        // With two waitable loads and an urgent one all ready, the first waitable and the urgent
        // one finish now, the second waitable in the next call. Loads held back by mayActivate
        // were skipped above and use up no room.
        if (!operation->urgent && !std::exchange(frameHasRoom, false)) continue;

        // Set first, so handlers that run below already see the operation as done.
        operation->done = true;
        if (operation->isUnload) {
            Unload(operation->scene);
            AnnounceUnloads();
        } else {
            Activate(*operation);
        }
    }
    // A cancelled load stays listed until its worker has let go of it.
    std::erase_if(operations, [](const auto& operation) { return operation->done && operation->prepared; });
}

void Scenes::Activate(Operation& load) {
    World& world = World::Current();
    const bool replacesAll = load.mode == LoadMode::Single;
    if (replacesAll) {
        const std::vector<std::string> names = world.SceneNames();
        // Closes scenes in the reverse of the listed order.
        for (auto name = names.rbegin(); name != names.rend(); ++name) Unload(*name);
        AnnounceUnloads();
        // Queued unloads have the default Additive mode, so they are marked done too. Otherwise
        // one could later close a new scene of the same name.
        for (const auto& other : operations) other->done |= other->mode == LoadMode::Additive && !other->urgent;
    }
    // Emptying the field keeps a surviving handle from holding on to whatever the builder
    // captured.
    if (world.OpenScene(load.scene, std::exchange(load.build, nullptr), replacesAll)) {
        loaded.Raise(load.scene);
    } else {
        LogError("the scene {} was not loaded, as its wiring is incomplete", load.scene);
    }
}

void Scenes::AnnounceUnloads() {
    // The list is emptied before any handler runs, so a handler may call Unload; that event goes
    // out with the next announcement.
    for (const std::string& name : std::exchange(unannouncedUnloads, {})) unloaded.Raise(name);
}

}  // namespace corvadine
