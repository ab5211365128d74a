#pragma once

namespace cv::mirandel::projectInfo
{
inline constexpr const char* name = "Mirandel";
inline constexpr const char* version = "1.2.2";
} // namespace cv::mirandel::projectInfo
