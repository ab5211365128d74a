#pragma once

namespace cv::mirandel
{

/** Makes the process a background UI element with no Dock icon or menu bar.
    Only macOS has a Dock; elsewhere the window is simply shown.
*/
void hideDockIcon();

} // namespace cv::mirandel
