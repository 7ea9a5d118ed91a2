/*
 * Keeps one PlatformServices component per world, on a node found by its name, and drives the ad
 * and review services it owns. Both start as simulations with a view each; putting in another
 * service drops the matching view and simulation pointer.
 */
#include "engine/services/platform_services.h"

#include <utility>

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/services/simulated_review_service.h"

namespace engine {

PlatformServices* PlatformServices::Find(const World& world) {
    Node* node = world.FindNode(kNodeName);
    return node ? node->GetComponent<PlatformServices>() : nullptr;
}

PlatformServices& PlatformServices::Of(World& world) {
    if (PlatformServices* services = Find(world)) return *services;
    Node& node = *world.CreateNode(std::string(kNodeName));
    node.SetHideFlags(HideFlags::HideAndDontSave);
    node.SetKeepAcrossReload(true);
    return *node.AddComponent<PlatformServices>();
}

PlatformServices::PlatformServices() = default;
// Members are destroyed in reverse order of declaration, so the views go before the services they
// were built on.
PlatformServices::~PlatformServices() = default;

void PlatformServices::OnCreate() {
    SetTicking(true);
    auto ads = std::make_unique<SimulatedAdService>();
    auto reviews = std::make_unique<SimulatedReviewService>();
    // The simulation pointers and the views need the concrete classes, so they are set up before
    // ownership moves into the interface pointers below.
    _adSimulation = ads.get();
    _reviewSimulation = reviews.get();
    _adView.emplace(GetNode(), *ads, _texts);
    _reviewView.emplace(GetNode(), *reviews, _texts);
    _ads = std::move(ads);
    _reviews = std::move(reviews);
}

void PlatformServices::SetAdService(std::unique_ptr<AdService> ads) {
    // Ignoring null keeps a service in place for Ads() and Tick, which dereference _ads unchecked.
    if (!ads) return;
    // The view was built on the old simulation, so it goes before the assignment below destroys
    // that. Nothing is carried over: the new service needs its own SetListener and Initialize
    // calls.
    if (_adView) _adView->Remove();
    _adView.reset();
    _adSimulation = nullptr;
    _ads = std::move(ads);
}

void PlatformServices::SetReviewService(std::unique_ptr<ReviewService> reviews) {
    if (!reviews) return;
    if (_reviewView) _reviewView->Remove();
    _reviewView.reset();
    _reviewSimulation = nullptr;
    _reviews = std::move(reviews);
}

void PlatformServices::SetSimulationTexts(SimulationTexts texts) {
    _texts = std::move(texts);
    if (_adView) _adView->SetTexts(_texts);
    if (_reviewView) _reviewView->SetTexts(_texts);
}

void PlatformServices::Tick() {
    const double seconds = GetWorld().Time().UnscaledDeltaTime();
    _ads->Update(seconds);
    _reviews->Update(seconds);
    // Synced after the updates, so the screens follow the state this frame's time led to.
    if (_adView) _adView->Sync();
    if (_reviewView) _reviewView->Sync();
}

}  // namespace engine
