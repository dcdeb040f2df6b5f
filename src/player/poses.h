#pragma once
// What the player and the enemy soldiers do alike: the pose counters of
// their body rigs, and the way their feet take low steps. Each takes any
// body with the rig's field names.
namespace poses {

// Walking into a low obstacle on the ground, toward side s (-1, +1): over up
// to 2 pixels by a 5-pixel lift, up to 10 by a 10-pixel one, back down to
// the ground after either.
template <class Body>
void lift_over(Body& b, double s) {
  if (b.place_free(b.x + 12 * s, b.y - 2)) {
    b.x += 6 * s;
    b.y -= 5;
    b.move_contact_solid(270, 8);
  } else if (b.place_free(b.x + 12 * s, b.y - 10)) {
    b.x += 6 * s;
    b.y -= 10;
    b.move_contact_solid(270, 8);
  }
}

// Down a slope or a small step: a pixel on and down to the ground.
template <class Body>
void follow_ground_down(Body& b, double s) {
  if (b.place_free(b.x + 2 * s, b.y + 2)) {
    b.x += s;
    b.y += 2;
    b.move_contact_solid(270, 8);
  }
}

// Run bob, then the legs' sub-image and sprite of the facing from before
// this frame's facing update.
template <class Body>
void run_bob_and_legs(Body& b) {
  if (b.ty < 7) b.rt = b.ty / 4;
  if (b.ty > 7) b.rt = -(b.ty - 9) / 4;
  if (b.run == 0) b.ty = 0;
  if (b.run == 1) {
    b.ty += 1;
    if (b.ty == 14) b.ty = 0;
  }

  const double side_img = b.dir == 0 ? 0 : 1;
  if (b.jump == 0 && b.run == 0) b.img_legs = side_img;
  if (b.jump == 1) b.img_legs = side_img;
  if (b.crawl == 1) b.img_legs = side_img;
  if (b.run != 0 && b.jump == 0) b.img_legs += 1;

  auto legs = b.dir == 0 ? b.legs_R : b.legs_L;
  if (b.crawl == 0) {
    if (b.jump == 0 && b.run == 0) legs = b.legs_idle;
    if (b.run != 0 && b.jump == 0) legs = b.dir == 0 ? b.legs_run_R : b.legs_run_L;
    if (b.jump == 1) legs = b.legs_jump;
  } else {
    legs = b.crawl_a;
  }
  if (b.dir == 0)
    b.legs_R = legs;
  else if (b.dir == 180)
    b.legs_L = legs;
}

// The gun lowers while the aim rests exactly level and is not held; the
// frame's second cooldown tick comes with it.
template <class Body>
void gun_droop(Body& b) {
  if (b.sight == 0 && ((b.dir == 0 && b.ax == 270) || (b.dir == 180 && b.ax == 90))) {
    if (b.idle < 35) b.idle += 8.75;
    b.idle_tim = 2;
  }
  b.idle_tim -= 1;
  b.tim -= 1;
  if (b.idle > 0 && b.idle_tim < 0) b.idle -= 8.75;
}

// Crouch drop, and the tilt of a jump that is not aiming.
template <class Body>
void crouch_drop_and_jump_tilt(Body& b) {
  b.ru = b.crawl == 1 ? 14 : 0;
  if (b.sight == 1) {
    b.jump_ry = 0;
  } else {
    if (b.vspeed() < 0 && b.jump_ry < 24) b.jump_ry += 4;
    if (b.vspeed() > 0 && b.jump_ry > 0) b.jump_ry -= 4;
  }
}

}  // namespace poses
