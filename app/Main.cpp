#include "MirandelApplication.h"

START_JUCE_APPLICATION (cv::mirandel::MirandelApplication)
