#pragma once

namespace kivora {

// The pupil's choices on a drill window: a level of difficulty and, on some
// windows, an operation.
enum class Level { One = 1, Two = 2, Three = 3 };
enum class Operation { Add, Subtract, Multiply, Divide };

} // namespace kivora
