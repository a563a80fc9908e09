// The library's built-in chore texts: twelve categories in their table order.
import type { ChoreTemplateCategory } from './template-types';
import { ALPACAS } from './templates/alpacas';
import { BEES } from './templates/bees';
import { CATTLE } from './templates/cattle';
import { CHICKENS } from './templates/chickens';
import { FIREWOOD } from './templates/firewood';
import { GOATS } from './templates/goats';
import { PET_CAT, PET_DOG, PET_GOAT, PET_RABBIT } from './templates/pets';
import { RABBITS } from './templates/rabbits';
import { SWINE } from './templates/swine';

export const CHORE_TEMPLATES: readonly ChoreTemplateCategory[] = [
  GOATS, CHICKENS, SWINE, CATTLE, RABBITS, BEES, ALPACAS, FIREWOOD, PET_DOG, PET_CAT, PET_RABBIT, PET_GOAT,
];
