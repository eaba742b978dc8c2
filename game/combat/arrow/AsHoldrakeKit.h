#pragma once

#include "engine/core/Behaviour.h"

class AsActionCamera;
class AsEnvironment;

// Static holder of the kit's shared scene objects: the environment and the action camera. The values are
// per session and read as none once their objects are gone. The accessors are templates so that this
// header needs neither type complete; they resolve where the caller includes the type.
class AsHoldrakeKit {
public:
    AsHoldrakeKit() = delete;

    template <class T = AsEnvironment>
    static T* Environment() {
        return static_cast<T*>(EnvironmentObject());
    }
    template <class T>
    static void SetEnvironment(T* environment) {
        SetEnvironmentObject(environment);
    }
    template <class T = AsActionCamera>
    static T* ActionCam() {
        return static_cast<T*>(ActionCamObject());
    }
    template <class T>
    static void SetActionCam(T* actionCam) {
        SetActionCamObject(actionCam);
    }

    static Engine::Behaviour* EnvironmentObject();
    static void SetEnvironmentObject(Engine::Behaviour* environment);
    static Engine::Behaviour* ActionCamObject();
    static void SetActionCamObject(Engine::Behaviour* actionCam);
};
