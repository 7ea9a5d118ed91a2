// What the player sees of the ad simulation: the full-screen video with its countdown and skip
// button, and the banner. Built once below a parent node, then brought up to date by Sync.
#pragma once

#include "engine/object/handle.h"
#include "engine/services/simulation_texts.h"

namespace engine {

class Node;
class SimulatedAdService;
class Text;

class SimulatedAdView {
public:
    SimulatedAdView(Node& parent, SimulatedAdService& ads, const SimulationTexts& texts);
    void SetTexts(const SimulationTexts& texts);
    void Sync();
    // Takes the view's nodes away (at the end of the frame), before its service goes.
    void Remove();

    // Sorting orders above every screen, popup and fade of a game.
    static constexpr int kBannerOrder = 29000;
    static constexpr int kVideoOrder = 30000;

private:
    void BuildVideo(Node& parent);
    void BuildBanner(Node& parent);
    void SyncVideo();
    void SyncBanner();

    SimulatedAdService& _ads;
    Handle<Node> _video;
    Handle<Text> _videoTitle;
    Handle<Text> _videoNote;
    Handle<Text> _skipLabel;
    Handle<Text> _bannerLabel;
    Handle<Text> _countdown;
    Handle<Node> _skip;
    Handle<Node> _banner;
    Handle<Node> _bannerFrame;
};

}  // namespace engine
