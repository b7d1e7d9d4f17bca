#pragma once

#include "jobs/cop/cop_job.h"

namespace corvadine {

/// The office's cop job, to which two FBI agents come.
class CopBlueCorp final : public CopJob {
public:
    CopBlueCorp();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
    void OnPropLoaded(int elementId, Object& prop) override;
    void PrepareCrew(CarAIPoliceChase& car) const override;
    void EquipOfficer(AICharacterController& officer, int number) const override;
};

}  // namespace corvadine
