/*
 * Gives a timeline its length: a positive fixed duration wins, otherwise the latest clip end or
 * marker time.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace Zundrel::Engine {

double TimelineAsset::Duration() const {
    if (duration > 0.0) {
        return duration;
    }
    // Starting at 0 makes an empty asset 0 seconds long; muted tracks count too.
    double end = 0.0;
    for (const TimelineTrack& track : tracks) {
        for (const TimelineClip& clip : track.clips) {
            end = std::max(end, clip.end());
        }
        for (const SignalMarker& marker : track.markers) {
            end = std::max(end, marker.time);
        }
    }
    for (const SignalMarker& marker : markers) {
        end = std::max(end, marker.time);
    }
    return end;
}

}  // namespace Zundrel::Engine
