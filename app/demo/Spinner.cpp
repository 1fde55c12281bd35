#include "app/demo/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace demo {

void Spinner::Update() {
    transform().Rotate(axis, degreesPerSecond * engine::Time::deltaTime());
}

}  // namespace demo
