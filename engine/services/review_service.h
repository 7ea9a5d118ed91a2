// The store's in-app review service: an asynchronous request for a review flow, then an
// asynchronous launch of it, each ending in success or an error. Neither tells whether the player
// actually rated: stores keep that to themselves. A desktop build runs the local simulation
// (simulated_review_service.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/error.h"

namespace engine {

// The ticket a request hands to the launch.
struct ReviewInfo {
    std::string token;
};

// One asynchronous step: pending until the service completes it (on the main thread).
class ReviewOperation {
public:
    bool IsDone() const { return _outcome.has_value(); }
    // Success or why not; only meaningful once done.
    const Status& Outcome() const { return *_outcome; }
    const ReviewInfo& Info() const { return _info; }

    void Succeed(ReviewInfo info = {}) {
        _info = std::move(info);
        _outcome = Status::Success();
    }
    void Fail(Error error) { _outcome = Status(std::move(error)); }

private:
    std::optional<Status> _outcome;
    ReviewInfo _info;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
    // Moves the service on by unscaled frame seconds and completes what became due.
    virtual void Update(double seconds) = 0;
};

}  // namespace engine
