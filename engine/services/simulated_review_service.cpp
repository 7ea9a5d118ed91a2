/*
 * Keeps each request in a list until the clock moved by Update reaches its due time, then hands
 * out a ticket that one launch can spend. The caller and the service share each operation, and the
 * caller's side is const.
 */
#include "engine/services/simulated_review_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const ReviewOperation> SimulatedReviewService::Failed(std::string why) {
    LogInfo("ReviewSimulation - " + why);
    auto operation = std::make_shared<ReviewOperation>();
    operation->Fail(Error(std::move(why)));
    return operation;
}

std::shared_ptr<const ReviewOperation> SimulatedReviewService::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    _requests.push_back({operation, _clock + _settings.requestSeconds});
    return operation;
}

std::shared_ptr<const ReviewOperation> SimulatedReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    const auto ticket = std::find(_tickets.begin(), _tickets.end(), info.token);
    if (ticket == _tickets.end()) return Failed("launch with a ticket that was not handed out");
    // Spent before the checks below, so a launch that fails there needs a new request.
    _tickets.erase(ticket);
    if (_launch) return Failed("launch while the review dialog is open");
    if (_launchesFail) return Failed("the review dialog could not be opened");
    _launch = std::make_shared<ReviewOperation>();
    return _launch;
}

void SimulatedReviewService::Update(double seconds) {
    _clock += seconds;
    // Completed requests leave the list before anyone hears of them.
    std::vector<PendingRequest> due;
    // A request made at clock 10.0 with a 0.5 second wait is due once the clock reaches 10.5.
    std::erase_if(_requests, [&](const PendingRequest& request) {
        if (_clock < request.dueAt) return false;
        due.push_back(request);
        return true;
    });
    for (PendingRequest& request : due) {
        // Read on completion, so a change made while a request waits still counts.
        if (_requestsFail) {
            LogInfo("ReviewSimulation - the review request failed");
            request.operation->Fail(Error("the review service is unavailable"));
            continue;
        }
        const std::string token = "review-" + std::to_string(++_ticketCount);
        // Stored before Succeed, so the ticket is already valid when the caller learns of it.
        _tickets.push_back(token);
        request.operation->Succeed({token});
    }
}

void SimulatedReviewService::Answer(bool rate) {
    if (!_launch) return;
    LogInfo(rate ? "ReviewSimulation - the player rated" : "ReviewSimulation - the player chose not now");
    // The launch is cleared first, so the dialog already counts as closed when the operation
    // completes.
    std::exchange(_launch, nullptr)->Succeed();
}

}  // namespace engine
