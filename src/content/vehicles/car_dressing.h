#pragma once

/// What each model has on top of the body that its lines give it: liveries, racks, wings and the like.
namespace corvadine::content {

struct CarBody;
struct Coachwork;

void DressHatchback(Coachwork& work, const CarBody& body);
void DressRoadster(Coachwork& work, const CarBody& body);
void DressVan(Coachwork& work, const CarBody& body);
void DressMuscleCar(Coachwork& work, const CarBody& body);
void DressPickup(Coachwork& work, const CarBody& body);
void DressSupercar(Coachwork& work, const CarBody& body);
void DressMicrocar(Coachwork& work, const CarBody& body);
void DressOffRoader(Coachwork& work, const CarBody& body);
void DressEstate(Coachwork& work, const CarBody& body);
void DressTaxi(Coachwork& work, const CarBody& body);

void DressCruiser(Coachwork& work, const CarBody& body);
void DressInterceptor(Coachwork& work, const CarBody& body);
void DressSwatVan(Coachwork& work, const CarBody& body);
void DressAgencyWagon(Coachwork& work, const CarBody& body);

}  // namespace corvadine::content
