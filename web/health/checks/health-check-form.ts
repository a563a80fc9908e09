// The health check dialog: a dated observation with its kind, a note and pictures. On a device
// that may record treatments, a note that names one offers the treatment form instead.
import { refuse } from '../../core/kit/refusal';
import { isParentDevice } from '../../core/authority/device-authority';
import { localToday, parseDate } from '../../core/dates';
import { dIn } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import { healthCheck } from '../../core/records/health/health-entries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { service } from '../../core/shell/service-registry';
import { appendEvents, appState, deviceId, newId } from '../../core/store/records';
import { readPastDate } from '../../core/kit/date-fields';
import { treatmentHint } from '../rules/treatment-hint';
import { treatmentForm } from '../treatment/treatment-form';
import { HEALTH_KINDS, healthKindText } from './health-kinds';

export const NOTHING_TO_SAVE = 'Add a note or a picture.';
export const MAX_PICTURES = 8;

/** This device may record treatments: a parent device, or one given the treat permission. */
export function mayTreat(state: AppState, device: string): boolean {
  return isParentDevice(state, device) || state.devices.get(device)?.treat === true;
}

export function healthCheckBody(today: string, pictures: boolean): string {
  return `<label for="hcDate">Date</label>${dIn('hcDate', today)}` +
    `<label for="hcKind">What</label><select id="hcKind">` +
    HEALTH_KINDS.map((k) => `<option value="${esc(k)}">${esc(healthKindText(k))}</option>`).join('') + '</select>' +
    '<label for="hcText">Notes</label><textarea id="hcText" rows="4" placeholder="What you see, where, how big, what you did"></textarea>' +
    '<div id="hcHint" class="warn" hidden></div>' +
    (pictures
      ? '<label for="hcPics">Pictures (Up to 8 - Take one or pick from the gallery)</label><input type="file" id="hcPics" accept="image/*" multiple>'
      : '') +
    '<p class="muted">Tip: take the same spot from the same angle each time so healing is easy to compare.</p>';
}

export function healthCheckForm(unit: Unit): HTMLElement {
  const today = localToday();
  const savePictures = service('savePickedPhotos');
  const box = modal(`Health check - ${unitName(unit)}`, healthCheckBody(today, !!savePictures), async (root) => {
    const date = readPastDate(root, '#hcDate');
    if (!date) return false;
    const text = ($<HTMLTextAreaElement>('#hcText', root)?.value ?? '').trim();
    const files = $<HTMLInputElement>('#hcPics', root);
    const picked = files?.files?.length ?? 0;
    if (!text && picked === 0) {
      return refuse(root, NOTHING_TO_SAVE, '#hcText');
    }
    const photos = savePictures && files && picked > 0 ? (await savePictures(files)).slice(0, MAX_PICTURES) : [];
    const kind = $<HTMLSelectElement>('#hcKind', root)?.value ?? HEALTH_KINDS[0]!;
    await appendEvents(healthCheck({ uid: unit.uid, hid: newId(), date, kind, text, photos }));
    toast('Health check saved');
    return true;
  });
  const hint = $<HTMLElement>('#hcHint', box);
  const notes = $<HTMLTextAreaElement>('#hcText', box);
  if (hint && notes && mayTreat(appState, deviceId())) {
    treatmentHint(hint, notes, (match) => {
      const typed = parseDate($<HTMLInputElement>('#hcDate', box)?.value ?? '');
      treatmentForm(unit, { hint: match, date: typed || localToday(), text: notes.value });
    });
  }
  return box;
}
