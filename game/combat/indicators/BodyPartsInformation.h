#pragma once

#include <string>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// One body part of the kill banner's figure: its highlight and the localization key of its text.
struct BodyPartsInformation {
    Engine::Handle<Engine::GameObject> bodypartsObject;
    std::string hitInfo;

    static void DescribeFields(Engine::FieldTableBuilder<BodyPartsInformation>& t) {
        t.Field("bodypartsObject", &BodyPartsInformation::bodypartsObject);
        t.Field("hitInfo", &BodyPartsInformation::hitInfo);
    }
};
