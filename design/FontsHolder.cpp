/*
 * Counts live holders, makes sure the shared Fonts exists while any holder lives, and deletes it
 * when the count falls to zero.
 */
#include "FontsHolder.h"

#include "Fonts.h"

namespace cv::mirandel::design
{

namespace
{
int holderCount = 0;
}

FontsHolder::FontsHolder()
{
    ++holderCount;
    Fonts::getInstance();
}

FontsHolder::~FontsHolder()
{
    if (--holderCount == 0)
        Fonts::deleteInstance();
}

int FontsHolder::getHolderCount() noexcept
{
    return holderCount;
}

} // namespace cv::mirandel::design
