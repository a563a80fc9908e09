// The kinds of machine a farm keeps, with their icons, names, usual meter and the common service
// jobs offered for each.

export type MeterKind = 'hours' | 'miles' | 'none';

export interface MachineKind {
  key: string;
  icon: string;
  name: string;
  meter: MeterKind;
}

export const MACHINE_KINDS: readonly MachineKind[] = [
  { key: 'tractor', icon: '🚜', name: 'Tractor', meter: 'hours' },
  { key: 'utv', icon: '🛻', name: 'ATV / UTV', meter: 'hours' },
  { key: 'mower', icon: '🌱', name: 'Mower', meter: 'hours' },
  { key: 'truck', icon: '🚚', name: 'Truck', meter: 'miles' },
  { key: 'trailer', icon: '🚛', name: 'Trailer', meter: 'none' },
  { key: 'saw', icon: '🪚', name: 'Chainsaw', meter: 'none' },
  { key: 'generator', icon: '⚡', name: 'Generator', meter: 'hours' },
  { key: 'fence', icon: '🔌', name: 'Fence charger', meter: 'none' },
  { key: 'water', icon: '💧', name: 'Pump / tank heater', meter: 'none' },
  { key: 'incubator', icon: '🥚', name: 'Incubator / brooder', meter: 'none' },
  { key: 'tool', icon: '🔧', name: 'Other machine / tool', meter: 'none' },
];

export const DEFAULT_JOBS: Readonly<Record<string, readonly string[]>> = {
  tractor: ['Engine oil + filter', 'Grease fittings', 'Air filter', 'Fuel filter', 'Hydraulic / transmission fluid', 'Coolant', 'Tires + lug nuts', 'Winterize'],
  utv: ['Engine oil + filter', 'Air filter', 'Drive belt check', 'Tires + brakes', 'Grease', 'Winterize'],
  mower: ['Engine oil', 'Sharpen / replace blades', 'Air filter', 'Spark plug', 'Belts check', 'Winterize'],
  truck: ['Oil change', 'Tire rotation', 'Brakes check', 'Registration / inspection'],
  trailer: ['Wheel bearings (repack)', 'Tires + spare', 'Lights + brakes', 'Floor boards check'],
  saw: ['Sharpen chain', 'Air filter', 'Bar + chain oil check', 'Spark plug'],
  generator: ['Oil change', 'Air filter', 'Run it under load', 'Fuel stabilizer'],
  fence: ['Check voltage on the line', 'Ground rods check'],
  water: ['Clean / check the heater', 'Check pump + pressure'],
  incubator: ['Clean + disinfect', 'Check thermometer / hygrometer'],
  tool: [],
};

/** The money category of repairs and service costs. */
export const REPAIR_CATEGORY = 'fencing / buildings / repairs';

const kindOf = (key: string): MachineKind | undefined => MACHINE_KINDS.find((k) => k.key === key);

export function machineIcon(kind: string): string {
  return kindOf(kind)?.icon ?? '🔧';
}

export function machineKindName(kind: string): string {
  return kindOf(kind)?.name ?? 'Machine';
}

/** The kind's usual meter. */
export function meterOf(kind: string): MeterKind {
  return kindOf(kind)?.meter ?? 'none';
}
