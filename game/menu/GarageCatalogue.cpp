#include "game/menu/GarageCatalogue.h"

#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

const std::array<GarageBike, kGarageSize>& GarageBikes() {
    static const std::array<GarageBike, kGarageSize> bikes{{
        {1,
         motorbike::SUZUKIDR200S,
         "Sisuku DR200S",
         kSUZUKIDR200SPrice,
         {"45", 0.45f},
         {"30", 0.3f},
         {"60", 0.6f},
         &keys::IsSuzukiDR200SAlreadyBought},
        {2,
         motorbike::BMW1100R,
         "BWM 1100 R",
         kBMW1100RPrice,
         {"55", 0.55f},
         {"40", 0.4f},
         {"65", 0.65f},
         &keys::IsBMW1100RAlreadyBought},
        {3,
         motorbike::YamahaYZF750R,
         "Yahama 750 YZF-R7",
         kYamahaYZF750RPrice,
         {"65", 0.65f},
         {"60", 0.6f},
         {"60", 0.6f},
         &keys::IsYamahaYZF750RAlreadyBought},
        {4,
         motorbike::HarleyDavidsonNR,
         "Harlev Dawibson Night-Rod",
         kHarleyDavidsonNRPrice,
         {"75", 0.75f},
         {"70", 0.7f},
         {"55", 0.55f},
         &keys::IsHarleyDavidsonNRAlreadyBought},
    }};
    return bikes;
}

const GarageBike& GarageBikeAt(int position) {
    if (position < 1 || position > kGarageSize) return GarageBikes().front();
    return GarageBikes()[static_cast<size_t>(position - 1)];
}

const GarageBike& GarageBikeNamed(std::string_view storedName) {
    for (const GarageBike& bike : GarageBikes()) {
        if (bike.storedName == storedName) return bike;
    }
    return GarageBikes().front();
}

bool IsOwned(const GarageBike& bike) {
    return bike.position == 1 || bike.ownershipKey->Exists();
}

}  // namespace game
