#pragma once

#include "jobs/cop/cop_job.h"

// The cop jobs of the four kinds of shop, to which an ordinary police car comes.
namespace corvadine {

class CopBetCenter final : public CopJob {
public:
    CopBetCenter();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
    void OnPropLoaded(int elementId, Object& prop) override;
};

class CopJewelryStore final : public CopJob {
public:
    CopJewelryStore();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
    void OnPropLoaded(int elementId, Object& prop) override;
};

class CopWatchShop final : public CopJob {
public:
    CopWatchShop();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
};

class CopGasStore final : public CopJob {
public:
    CopGasStore();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
    void OnPropLoaded(int elementId, Object& prop) override;
    Color ObjectiveColor() const override;
};

}  // namespace corvadine
