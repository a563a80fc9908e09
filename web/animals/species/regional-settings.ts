import { deepFreeze } from './deep-freeze';
import type { CodeLabel } from './poultry-kinds';

/** Regional switches; a milestone with a `region` applies only when the farm ticked that code. */
export const REGIONAL_SETTINGS: readonly CodeLabel[] = deepFreeze([
  { code: 'selenium_deficient', label: 'My area is low in selenium (Bo-Se reminders)' },
  { code: 'copper_deficient', label: 'My area is low in copper (Goat copper bolus reminders)' },
  { code: 'rhdv2', label: 'RHDV2 is in my area / I vaccinate rabbits (Yearly booster reminder)' },
  { code: 'us', label: "I'm in the US (Coggins and other US-only reminders)" },
  { code: 'mareks', label: "I vaccinate chicks for Marek's (Day-old reminder)" },
  { code: 'npip', label: 'My flock is in NPIP (Yearly test reminder)' },
  { code: 'pmv', label: 'I vaccinate pigeons for PMV-1 (Yearly)' },
  { code: 'temperate', label: 'Bees: I have a real winter (Winter prep + broodless oxalic reminders)' },
  { code: 'apiary_registration', label: 'Bees: my state / County needs apiary registration (Yearly)' },
  { code: 'heartworm', label: 'Heartworm is in my area (Monthly dog prevention)' },
  { code: 'white_tail_deer_range', label: 'White-tailed deer are around (Meningeal worm risk for camelids / Goats / Sheep)' },
  { code: 'northern_winter', label: 'Cold northern winters (Winter shearing / Barn reminders)' },
  { code: 'velvet', label: 'Deer: I harvest velvet / Remove antlers (Yearly)' },
  { code: 'cwd_program', label: "Deer / Elk: I'm in a CWD herd program (Yearly)" },
]);
