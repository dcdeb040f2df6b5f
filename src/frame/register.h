/*
 * Declares the one call that registers the frame's kinds.
 */
#pragma once

void register_frame_kinds();
