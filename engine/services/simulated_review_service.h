// The store-review service of desktop builds: a local simulation of the request-then-launch flow.
//
//   - RequestReviewFlow completes `requestSeconds` later with a fresh ticket, or with an error
//     while requests are made to fail.
//   - LaunchReviewFlow opens the review dialog; the launch completes when the player answers it
//     (either answer is a success, as with the stores). A ticket this service did not hand out,
//     a second dialog, or a launch made to fail completes with an error at once.
//
// This class is only the state machine, moved on by Update; SimulatedReviewView draws the dialog.
#pragma once

#include <memory>
#include <vector>

#include "engine/services/review_service.h"

namespace engine {

struct SimulatedReviewSettings {
    double requestSeconds = 0.5;
};

class SimulatedReviewService final : public ReviewService {
public:
    explicit SimulatedReviewService(SimulatedReviewSettings settings = {}) : _settings(settings) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
    void Update(double seconds) override;

    // The player's side: the dialog's buttons, and tests. Nothing while no dialog is open.
    void Answer(bool rate);
    bool IsDialogOpen() const { return _launch != nullptr; }

    void SetRequestsFail(bool fail) { _requestsFail = fail; }
    void SetLaunchesFail(bool fail) { _launchesFail = fail; }

private:
    struct PendingRequest {
        std::shared_ptr<ReviewOperation> operation;
        double dueAt = 0.0;
    };
    static std::shared_ptr<const ReviewOperation> Failed(std::string why);

    SimulatedReviewSettings _settings;
    double _clock = 0.0;
    std::vector<PendingRequest> _requests;
    std::vector<std::string> _tickets;  // handed out and not yet launched
    int _ticketCount = 0;
    std::shared_ptr<ReviewOperation> _launch;  // the open dialog's launch
    bool _requestsFail = false;
    bool _launchesFail = false;
};

}  // namespace engine
