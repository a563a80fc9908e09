import { expect, test } from 'vitest';
import { speciesIcon } from '../../../web/shared/icons';

test.each([['goat', '🐐'], ['bison', '🦬'], ['llama', '🏷'], ['', '🏷'], ['constructor', '🏷'], ['__proto__', '🏷']])(
  'the icon of species %j is %s', (species, icon) => expect(speciesIcon(species)).toBe(icon));
