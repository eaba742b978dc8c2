/*
 * Defines the scoped enumerations that the GameAnalytics sends take as arguments. Zero is
 * Undefined in each of them, so a value-initialized variable differs from every real choice.
 */
#pragma once

namespace CorvaneGames::BriskoModule::Services::GameAnalytics {

// The vocabulary of the GameAnalytics service's events.
enum class ErrorSeverity : int { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
enum class ResourceFlowType : int { Undefined = 0, Source = 1, Sink = 2 };
enum class AdAction : int {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class AdType : int {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};
// As a scoped enum it does not convert to an integer implicitly, which keeps the SendAdEvent
// overloads with an AdError apart from those with an int64_t duration.
enum class AdError : int {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6
};
enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

}  // namespace CorvaneGames::BriskoModule::Services::GameAnalytics
