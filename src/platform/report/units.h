#pragma once

// Every length of the report engine is in millimetres. Layouts that are
// given in inches or in screen pixels convert here.
//
// Screen pixels: the layouts were drawn on a 96-dpi screen, where one pixel
// is 25.4 / 96 = 0.2646 mm (a 20-pixel detail band is 5.29 mm, 42 pixels
// 11.11 mm, 64 pixels 16.93 mm). That one factor converts every pixel size.
namespace Units {

constexpr double kMmPerInch = 25.4;
constexpr double kScreenDpi = 96.0;
constexpr double kMmPerPixel = kMmPerInch / kScreenDpi;
constexpr double kMmPerPoint = kMmPerInch / 72.0;

constexpr double fromInches(double inches)
{
    return inches * kMmPerInch;
}

constexpr double fromPixels(double pixels)
{
    return pixels * kMmPerPixel;
}

constexpr double fromPoints(double points)
{
    return points * kMmPerPoint;
}

} // namespace Units
