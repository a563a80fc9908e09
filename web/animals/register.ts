// The animals subsystem's pages, cards, services and hooks.
import { localToday } from '../core/dates';
import { registerFixWording } from '../core/fixes/fix-hooks';
import { pageShell } from '../core/shell/page-shell';
import { registerPage } from '../core/shell/page-registry';
import { appState } from '../core/store/records';
import { ANIMAL_FILTER } from './list/filter';
import { animalsPage, type Caret } from './list/animals-page';
import { sentenceCase } from './species';

registerFixWording('headingCase', sentenceCase);

// The farm state is read here, afresh at every draw.
const drawAnimals = (caret?: Caret): void => animalsPage(appState, ANIMAL_FILTER, pageShell, localToday(), drawAnimals, caret);
registerPage('animalsPage', () => drawAnimals());
