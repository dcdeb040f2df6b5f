/*
 * Binds each of these soldier classes to its row of numbers. The classes add no behaviour of their
 * own: object9's handlers ask params() through the virtual call whenever they need a number, so
 * the row named here decides health, alert range, fire and drops. The rows are namespace-scope
 * constants, so the returned references stay valid.
 */
#include "soldiers/members.h"

#include "soldiers/params.h"

const SoldierParams& object53::params() const { return soldiers::kPistol; }
const SoldierParams& object441::params() const { return soldiers::kFastPistol; }
const SoldierParams& object55::params() const { return soldiers::kShotgunner; }
const SoldierParams& object89::params() const { return soldiers::kHeavy; }
const SoldierParams& object483::params() const { return soldiers::kHeavyNarrow; }
const SoldierParams& object440::params() const { return soldiers::kTough; }
const SoldierParams& object484::params() const { return soldiers::kOwnBullet; }
const SoldierParams& enemyialtezza::params() const { return soldiers::kPostRifle; }
const SoldierParams& nemicofermo::params() const { return soldiers::kPostWatch; }
const SoldierParams& enemyialtezza1::params() const { return soldiers::kPostPistol; }
const SoldierParams& enemyialtezza1_2::params() const { return soldiers::kPostPistol2; }
const SoldierParams& enemyialtezza2::params() const { return soldiers::kPostHeavy; }
const SoldierParams& enemyialtezza2_1::params() const { return soldiers::kPostHeavy2; }
