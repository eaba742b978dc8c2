#pragma once

// The step of the first level's tutorial.
enum class TutorialState : int {
    _isClick = 0,
    _isHold = 1,
    _isSearch = 2,
    _isRelease = 3,
    defaultState = 4,
};
