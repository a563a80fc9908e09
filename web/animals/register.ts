// The animals subsystem's pages, cards, services and hooks.
import { isParentMode } from '../core/authority/parent-mode';
import { localToday } from '../core/dates';
import { onFixBirth, onFixBreeding } from '../core/fixes/correction-forms';
import { registerFixWording } from '../core/fixes/fix-hooks';
import { pageShell } from '../core/shell/page-shell';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { navigate } from '../core/shell/location';
import { appendEvents, appState, deviceId, newId } from '../core/store/records';
import { funPicturesStrip, wireFunPictures } from '../documents';
import type { Unit } from '../core/state/unit-types';
import { ANIMAL_FILTER } from './list/filter';
import { animalsPage, type Caret } from './list/animals-page';
import { addPage } from './add/add-page';
import { editAnimalForm } from './add/edit-animal';
import { drawAnimalPage } from './page/animal-page';
import { wireAnimalPage } from './page/wire-animal-page';
import { sentenceCase } from './species';
import { recordBirthForm } from './forms/birth-form';
import { recordBreedingForm } from './forms/breeding-form';
import { fixBirthForm } from './forms/fix-birth-form';
import { fixBreedingForm } from './forms/fix-breeding-form';
import type { FormContext } from './forms/form-context';
import { noteForm } from './forms/note-form';
import { statusForm } from './forms/status-form';
import { weighForm } from './forms/weigh-form';
import { registerAnimalAction, registerAnimalCard } from './page/slots';
import { avatarSlot, wireMainPhoto } from './pictures/head-shot';
import { picturesCard } from './pictures/pictures-card';
import { wirePicturesCard } from './pictures/wire-pictures-card';
import { pictureFailed, savePickedPhotos } from './pictures/save-photos';
import { growthCard } from './growth-card/growth-card';
import { wireGrowthCard } from './growth-card/wire-growth-card';
import { devicePrefs } from '../core/store/device-prefs';
import { shownBoxFields } from './pedigree-card/box-fields';
import { pedigreeCard, shownGenerations } from './pedigree-card/pedigree-card';
import { wirePedigreeCard } from './pedigree-card/wire-pedigree-card';
import { pairingPage } from './pairing/wire-pairing-page';
import { pedigreePage } from './pedigree-print/pedigree-page';
import { settle } from '../core/kit/save';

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
  current: () => appState, newId, open: (uid) => navigate('animal', uid),
});
registerPage('addPage', drawAdd);

// The record dialogs of the animal page, and the breeding and birth fixes of the record log.
const forms: FormContext = {
  state: () => appState, append: appendEvents, today: localToday, newId, deviceId,
  parentMode: () => isParentMode(appState), openList: () => navigate('animals'),
  mayTreat: () => isParentMode(appState) || appState.devices.get(deviceId())?.treat === true,
};
// Other forms (the health check) store picked pictures the way the animal's own pictures are; one that fails is told and left out.
registerService('savePickedPhotos', async (input) => {
  const saved = await savePickedPhotos(input);
  if (saved.failure) pictureFailed(saved.failure);
  return saved.ids;
});
registerService('recordBreedingForm', (unit, sire) => recordBreedingForm(forms, unit, typeof sire === 'string' ? sire : null));
registerAnimalAction('aBreed', (unit) => recordBreedingForm(forms, unit));
registerAnimalAction('aBirth', (unit) => recordBirthForm(forms, unit));
registerAnimalAction('aWeigh', (unit) => weighForm(forms, unit));
registerAnimalAction('aNote', (unit) => noteForm(forms, unit));
registerAnimalAction('aStatus', (unit) => statusForm(forms, unit));
onFixBreeding((bid) => settle(fixBreedingForm(forms, bid)));
onFixBirth((birthId) => settle(fixBirthForm(forms, birthId)));
// The animal page's pictures.
registerAnimalCard('headShot', { html: avatarSlot, wire: wireMainPhoto });
registerAnimalCard('kidsPictures', {
  html: (unit) => funPicturesStrip(appState, unit, isParentMode()),
  wire: (root, unit, redraw) => wireFunPictures(root, unit, redraw),
});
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
registerPage('pedigreePage', (shell, uid) => pedigreePage(shell, uid));
