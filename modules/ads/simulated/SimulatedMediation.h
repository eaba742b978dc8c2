#pragma once

namespace CorvaneGames::DravikModule::Services::Dummy {

// What the headless executable calls (before it runs the load-time entries) so that a session loads and
// shows ads without any ad network: registers a load-time entry, ahead of the modules' own entries, that
// hands DummyMediationService to Dravik and, when no attribution SDK has installed an advertising-id
// source, answers advertising-id requests from the headless phone's provider.
void RegisterSimulatedMediation();

}  // namespace CorvaneGames::DravikModule::Services::Dummy
