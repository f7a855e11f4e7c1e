#pragma once
#include <functional>
#include <string>

namespace Engine {

// Rewarded video adverts.
class IAdverts {
public:
    enum class Result { Completed, Skipped, Failed };
    virtual ~IAdverts() = default;
    virtual void Initialize() = 0;
    virtual void Load() = 0;
    virtual bool IsReady() = 0;
    // Shows one advert; done is called once with how it ended.
    virtual void Show(std::function<void(Result)> done) = 0;
    virtual void SetConsent(bool granted) = 0;
};

} // namespace Engine
