// The outside services of one world (advertising, store review), on a hidden node that is kept
// across start-scene reloads, as a vendor SDK outlives the game objects that use it.
//
//   PlatformServices& services = PlatformServices::Of(world);
//   services.Ads().Show("rewardedVideo");
//
// Desktop builds get the local simulations with their screens; a phone build (or a test) puts
// its own service in with SetAdService / SetReviewService. Each frame the services are moved on
// by the unscaled frame time, so an ad's countdown runs while the game is paused.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/object/component.h"
#include "engine/services/ad_service.h"
#include "engine/services/review_service.h"
#include "engine/services/simulated_ad_view.h"
#include "engine/services/simulated_review_view.h"
#include "engine/services/simulation_texts.h"

namespace engine {

class SimulatedAdService;
class SimulatedReviewService;
class World;

class PlatformServices final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Services.PlatformServices";
    static constexpr std::string_view kNodeName = "Engine.Services";
    std::string_view TypeName() const override { return kTypeName; }

    // The world's services, made with the simulations on first use.
    static PlatformServices& Of(World& world);
    // The world's services when they were made, else null.
    static PlatformServices* Find(const World& world);

    PlatformServices();
    ~PlatformServices() override;

    void OnCreate() override;
    void Tick() override;

    AdService& Ads() { return *_ads; }
    ReviewService& Reviews() { return *_reviews; }
    void SetAdService(std::unique_ptr<AdService> ads);
    void SetReviewService(std::unique_ptr<ReviewService> reviews);
    // The words of the simulations' screens, in the player's language.
    void SetSimulationTexts(SimulationTexts texts);
    // The simulations, or null once another service took their place.
    SimulatedAdService* AdSimulation() { return _adSimulation; }
    SimulatedReviewService* ReviewSimulation() { return _reviewSimulation; }

private:
    std::unique_ptr<AdService> _ads;
    std::unique_ptr<ReviewService> _reviews;
    SimulatedAdService* _adSimulation = nullptr;
    SimulatedReviewService* _reviewSimulation = nullptr;
    SimulationTexts _texts;
    std::optional<SimulatedAdView> _adView;
    std::optional<SimulatedReviewView> _reviewView;
};

}  // namespace engine
