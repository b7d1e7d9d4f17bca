#pragma once

#include <array>

#include "jobs/robber/shop_robbery.h"

namespace corvadine {

/// Empty two cash registers, one after the other, while the cashier fights back.
class RobberGasStore final : public ShopRobbery {
public:
    enum Step { FirstRegister = firstStep, FirstEmptied, SecondRegister, SecondEmptied, Escaping };

    RobberGasStore();

    Ref<Object> cashRegister1, cashRegister2;

private:
    struct Till {
        Ref<Object> drawer, drawerCash;
        /// Local; zero until the drawer has first been seen.
        Vec3 closedPosition;
        bool isOpen = false;
    };

    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override { return {"Gas Station", "$1000 - $3000"}; }
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override { StockRegister(); }
    void OnUnavailable() override {}
    void ResetProps() override;
    bool PlayerIsThreat() const override;
    void OnStarted() override;
    void OnObjectiveReached() override;
    int StarsEarned() const override { return jobStep == Escaping ? 1 : 0; }
    void OnObjectiveLeave();

    void StockRegister();
    void Rob(Till& till);

    std::array<Till, 2> tills;
    Ref<Object> cashSingle;
    /// From the present register.
    float cashCollected = 0;
};

}  // namespace corvadine
