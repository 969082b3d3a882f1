#pragma once

#include <QIcon>

namespace gx::ui
{

// The pictures of step 3, drawn for this page: the four validation levels (0 correct, 1 information,
// 2 warning, 3 error), the two declaration pictures and the picture that stands for a hidden total.
enum class ValidationPicture { Correct = 0, Information = 1, Warning = 2, Error = 3 };

QIcon validationPicture(int index);
QIcon declarationPicture(bool declared);
QIcon hiddenTotalPicture();

} // namespace gx::ui
