/*
 * Adds the link to the live mesh and the shared list on enable, and on disable takes it out of
 * both by the kept id.
 */
#include "platform/navigation/nav_link.h"

#include "platform/navigation/detail/live_mesh.h"
#include "platform/navigation/nav_mesh.h"

namespace corvadine {

void NavLink::OnEnable() {
    NavMesh& navigation = NavMesh::Current();
    id = navigation.mesh->AddLink({start, end, area});
    navigation.links.push_back(this);
}

void NavLink::OnDisable() {
    NavMesh& navigation = NavMesh::Current();
    navigation.mesh->RemoveLink(id);
    std::erase(navigation.links, this);
}

}  // namespace corvadine
