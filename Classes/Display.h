#pragma once

// The window is wider than the stage, and the game shows more at both sides to fill it.
inline bool bNeedFullScreenFit = true;

// The town map and the part of it that can be seen, in design pixels. The map changes them as the
// town grows.
inline int s_mapWidth = 1600;
inline int s_mapHeight = 1020;
inline int s_screenWidth = 1280;
inline int s_screenHeight = 720;
// How far the map can be dragged.
inline int s_mapMinX = s_screenWidth - s_mapWidth;
inline int s_mapMinY = s_screenHeight - s_mapHeight;
