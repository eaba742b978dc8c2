#pragma once

#include <string>

#include "engine/core/IClock.h"

namespace CorvaneGames::DravikModule {

// The record of one ad load, shared by reference (std::shared_ptr) between the mediation service that fills
// it and every listener of the event that carries it.
class AdData {
public:
    // Both loading times start at the current UTC time.
    AdData();

    std::string Id;               // ad unit identifier of the load
    std::string Format;           // ad format as the service names it
    std::string Tag;              // placement tag as the network reports it
    std::string MediationSource;  // mediation network that ran the load
    std::string Source;           // ad network that served the ad
    std::string CreativeId;
    std::string Country;  // country code reported by the mediation SDK
    Engine::DateTime StartLoadingTime;
    Engine::DateTime EndLoadingTime;
    std::string RawData;

    // Revenue of one impression in US dollars. Setting it also sets the eCPM to revenue x 1000 x 100.
    double Revenue() const { return revenue_; }
    void SetRevenue(double revenue);
    // eCPM in hundredths of a dollar per thousand impressions. Setting it also sets the revenue to
    // eCPM / 100000. The two numbers are kept in step only by these setters: the last one written wins.
    double Ecpm() const { return ecpm_; }
    void SetEcpm(double ecpm);
    // eCPM in dollars per thousand impressions.
    double EcpmInDollar() const { return ecpm_ / 100.0; }
    // EndLoadingTime - StartLoadingTime in seconds (negative when the end lies before the start).
    double LoadingDuration() const;

private:
    double revenue_ = 0.0;
    double ecpm_ = 0.0;
};

}  // namespace CorvaneGames::DravikModule
