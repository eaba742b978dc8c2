#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace Views {

// A value wrapper around one component of the same object (a label, a slider): screens read and write
// Value without knowing the control.
template <class T0, class T1>
class ElementView : public Engine::Behaviour {
public:
    // The control on this object, fetched again when the cache is empty or its object is gone; none when the
    // object has no such control.
    T0* Component() const {
        if (component_.Get() == nullptr) {
            component_ = Engine::Handle<T0>(gameObject().template GetComponent<T0>());
        }
        return component_.Get();
    }

    virtual T1 Value() const = 0;
    virtual void SetValue(T1 value) = 0;

protected:
    ElementView() = default;

    // Logged when the object has no control to read or write.
    void ReportMissingComponent() const {
        Engine::Log::Error(std::string(TypeName()) + " on '" + gameObject().Name() +
                           "' has no control to show");
    }

private:
    mutable Engine::Handle<T0> component_;
};

}  // namespace Views
