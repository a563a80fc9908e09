// The celebrations' registrations: the drawn scenes in the kit's registry and the services the chores
// and the kids' home call (the Settings section of this device's scenes is drawn by the cheers card).
import './registry-types';
import { registerService } from '../core/shell/service-registry';
import { celebKit } from './kit/celeb-kit';
import { DRAWN_SCENES } from './scenes/drawn-scenes';
import { celebrate, playCelebration, todaysCelebration } from './catalogue/celebrate';

for (const [key, scene] of Object.entries(DRAWN_SCENES)) celebKit.scenes.set(key, scene);

registerService('celebrate', (pid) => celebrate(pid));
registerService('todaysCelebration', (pid) => todaysCelebration(pid));
registerService('playCelebration', (key, record, pid) => playCelebration(key, record ?? true, pid ?? null));
