#include "engine/core/EngineContext.h"

namespace engine {

void EngineContext::Reset() {
    EngineContext& context = Current();
    // Worlds that outlive the reset must still see the matrix as changed.
    const int matrixVersion = context.Physics.MatrixVersion + 1;
    context = EngineContext();
    context.Physics.MatrixVersion = matrixVersion;
}

}  // namespace engine
