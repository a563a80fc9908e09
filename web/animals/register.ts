// The animals subsystem's pages, cards, services and hooks.
import { isParentMode } from '../core/authority/parent-mode';
import { localToday } from '../core/dates';
import { registerFixWording } from '../core/fixes/fix-hooks';
import { pageShell } from '../core/shell/page-shell';
import { registerPage } from '../core/shell/page-registry';
import { navigate } from '../core/shell/location';
import { appendEvents, appState, deviceId, newId } from '../core/store/records';
import type { Unit } from '../core/state/unit-types';
import { ANIMAL_FILTER } from './list/filter';
import { animalsPage, type Caret } from './list/animals-page';
import { addPage } from './add/add-page';
import { editAnimalForm } from './add/edit-animal';
import { drawAnimalPage } from './page/animal-page';
import { wireAnimalPage } from './page/wire-animal-page';
import { sentenceCase } from './species';
import { registerAnimalCard } from './page/slots';
import { avatarSlot, wireMainPhoto } from './pictures/head-shot';
import { picturesCard } from './pictures/pictures-card';
import { wirePicturesCard } from './pictures/wire-pictures-card';
import { growthCard } from './growth-card/growth-card';
import { wireGrowthCard } from './growth-card/wire-growth-card';
import { devicePrefs } from '../core/store/device-prefs';
import { shownBoxFields } from './pedigree-card/box-fields';
import { pedigreeCard, shownGenerations } from './pedigree-card/pedigree-card';
import { wirePedigreeCard } from './pedigree-card/wire-pedigree-card';
import { pairingPage } from './pairing/wire-pairing-page';

registerFixWording('headingCase', sentenceCase);

// The farm state is read here, afresh at every draw.
const drawAnimals = (caret?: Caret): void => animalsPage(appState, ANIMAL_FILTER, pageShell, localToday(), drawAnimals, caret);
registerPage('animalsPage', () => drawAnimals());

const editAnimal = (unit: Unit): void => editAnimalForm(appState, unit, localToday(), appendEvents);

function drawAnimal(uid: string): void {
  const state = appState;
  const ctx = { today: localToday(), parentMode: isParentMode(state), treat: state.devices.get(deviceId())?.treat === true };
  const root = drawAnimalPage(state, uid, pageShell, ctx);
  const unit = state.units.get(uid);
  if (root && unit) wireAnimalPage(root, state, unit, ctx, () => drawAnimal(uid), { append: appendEvents, edit: editAnimal });
}
registerPage('animalPage', drawAnimal);

const drawAdd = (): void => addPage(appState, pageShell, localToday(), drawAdd, {
  append: appendEvents, newId, open: (uid) => navigate('animal', uid),
});
registerPage('addPage', drawAdd);

// The animal page's pictures.
registerAnimalCard('headShot', { html: avatarSlot, wire: wireMainPhoto });
registerAnimalCard('pictures', { html: (unit) => picturesCard(unit, isParentMode(), localToday()), wire: wirePicturesCard });
registerAnimalCard('growth', {
  html: (unit) => growthCard(appState, unit, localToday()),
  wire: (root, unit) => wireGrowthCard(root, appState, unit, appendEvents),
});
registerAnimalCard('pedigree', {
  html: (unit) => pedigreeCard(appState, unit, shownGenerations(devicePrefs().pedGens), shownBoxFields(devicePrefs().pedShow)),
  wire: (root, _unit, redraw) => wirePedigreeCard(root, redraw, { state: () => appState, append: appendEvents, newId }),
});

registerPage('pairingPage', (shell, arg, onPair) => pairingPage(() => appState, shell, arg, onPair));
