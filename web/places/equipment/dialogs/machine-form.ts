// Adding or editing a machine.
import { isParentMode } from '../../../core/authority/parent-mode';
import { localToday } from '../../../core/dates';
import { badDate, dIn, val } from '../../../core/kit/date-fields';
import { $ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { modal, tell } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { toast } from '../../../core/kit/toast';
import { equipSet } from '../../../core/records/equipment/machines';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment } from '../../../core/state/types/equipment';
import { navigate } from '../../../core/shell/location';
import { savePicture } from '../../../core/store/pictures';
import { shrinkPicture } from '../../../core/store/picture-images';
import { appendEvents, newId } from '../../../core/store/records';
import { PLACE_LIST_ID, refreshPlaceList } from '../../place-suggestions';
import { MACHINE_KINDS, meterOf } from '../machine-kinds';
import { parseAmount } from '../units';
import { settle } from '../../../core/kit/save';

const parentOnly = (): Promise<void> => tell('Parent devices only', 'Machines are set up on the PC or a parent phone.');

export function machineFormBody(state: AppState, machine: Equipment | null): string {
  const kind = machine?.kind ?? 'tractor';
  const meter = machine?.meter ?? meterOf(kind);
  const metric = state.farm.units === 'metric';
  const option = (value: string, label: string, on: boolean): string => `<option value="${esc(value)}"${on ? ' selected' : ''}>${esc(label)}</option>`;
  return (
    `<label>Name<input id="eqName" type="text" value="${esc(machine?.name ?? '')}" placeholder="E.g. Big tractor, Zero-turn, Farm truck"></label>` +
    `<label>Kind<select id="eqKind">${MACHINE_KINDS.map((k) => option(k.key, `${k.icon} ${k.name}`, k.key === kind)).join('')}</select></label>` +
    `<label>Keeps track of<select id="eqMeter">${option('hours', 'Hours (hour meter)', meter === 'hours')}` +
    `${option('miles', metric ? 'Kilometres (odometer)' : 'Miles (odometer)', meter === 'miles')}${option('none', 'Nothing - dates only', meter === 'none')}</select></label>` +
    `<label>Make<input id="eqMake" type="text" value="${esc(machine?.make ?? '')}" placeholder="E.g. Kubota"></label>` +
    `<label>Model<input id="eqModel" type="text" value="${esc(machine?.model ?? '')}" placeholder="E.g. L2501"></label>` +
    `<label>Serial / VIN<input id="eqSerial" type="text" value="${esc(machine?.serial ?? '')}"></label>` +
    `<label>Where it's kept<input id="eqWhere" type="text" list="${PLACE_LIST_ID}" value="${esc(machine?.location ?? '')}" placeholder="E.g. Machine shed"></label>` +
    `<label>Bought${dIn('eqBought', machine?.bought ?? '')}</label>` +
    `<label>Price $<input id="eqPrice" type="text" inputmode="decimal" value="${esc(machine?.price ?? '')}"></label>` +
    `<label>Notes<textarea id="eqNotes" placeholder="Oil type, filter part numbers, the dealer...">${esc(machine?.notes ?? '')}</textarea></label>` +
    `<label>📷 Picture<input id="eqPic" type="file" accept="image/*"></label>` +
    (machine?.photo ? `<button type="button" class="btn ghost mini" id="eqNoPic">Remove picture</button>` : '') +
    (machine ? `<label class="tick"><input id="eqRetired" type="checkbox"${machine.retired ? ' checked' : ''}> Retired / sold (keeps its history, stops the reminders)</label>` : '')
  );
}

export function machineForm(state: AppState, machine: Equipment | null): void {
  if (!isParentMode(state)) {
    settle(parentOnly());
    return;
  }
  refreshPlaceList(state);
  let pictureRemoved = false;
  const box = modal(machine ? `Edit ${machine.name}` : 'Add a machine', machineFormBody(state, machine), async (b) => {
    const name = val(b, '#eqName');
    if (!name) {
      return refusal('Give the machine a name.', '#eqName');
    }
    if (badDate(b, '#eqBought')) {
      return refusal('Bought: type a date like 05/14/2022, or leave it blank.', '#eqBought');
    }
    const price = parseAmount(val(b, '#eqPrice'));
    if (Number.isNaN(price)) {
      return refusal('Type a number for the price, or leave it blank.', '#eqPrice');
    }
    const file = $<HTMLInputElement>('#eqPic', b)?.files?.[0];
    let photo = pictureRemoved ? null : (machine?.photo ?? null);
    if (file) photo = await savePicture(await shrinkPicture(file));
    const today = localToday();
    const ticked = Boolean($<HTMLInputElement>('#eqRetired', b)?.checked);
    const eid = machine?.eid ?? newId();
    await appendEvents(equipSet({
      eid, name, kind: val(b, '#eqKind'), meter: val(b, '#eqMeter'), make: val(b, '#eqMake'), model: val(b, '#eqModel'),
      serial: val(b, '#eqSerial'), location: val(b, '#eqWhere'), bought: val(b, '#eqBought') || null, price,
      notes: val(b, '#eqNotes'), photo, date: today, retired: ticked ? (machine?.retired ?? today) : null,
    }));
    if (machine) {
      toast('Saved');
    } else {
      toast(`${name} added - now add its service jobs`);
      navigate('equipment', eid);
    }
    return true;
  });
  const kindSelect = $<HTMLSelectElement>('#eqKind', box);
  if (!machine) kindSelect?.addEventListener('change', () => {
    const meter = $<HTMLSelectElement>('#eqMeter', box);
    if (meter) meter.value = meterOf(kindSelect.value);
  });
  const noPic = $<HTMLButtonElement>('#eqNoPic', box);
  noPic?.addEventListener('click', () => {
    pictureRemoved = true;
    noPic.textContent = 'Picture removed';
    noPic.disabled = true;
  });
}
