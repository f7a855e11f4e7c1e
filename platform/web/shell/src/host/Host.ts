// Runs the game module in the page: the frame loop on requestAnimationFrame, the hand-over of
// view ops to the renderer, and the page's life cycle (visibility, leaving) as the engine's pause,
// focus and quit events.
import type { ThornvaleModule } from '../module';
import type { Renderer } from '../render/Renderer';

export type HostState = 'booting' | 'running' | 'stopped' | 'failed' | 'elsewhere';

export class Host {
  private state: HostState = 'booting';
  private lastFrame = -1;
  private nextDue = 0;
  private visible = document.visibilityState === 'visible';
  private rafId = 0;
  private readonly visibilityListeners: ((visible: boolean) => void)[] = [];
  /** Life-cycle events sent to the engine, oldest first (the last 50), for diagnosis. */
  readonly lifecycle: string[] = [];
  /** Frames run and the seconds of frame time given to the engine, for diagnosis and the tests. */
  frames = 0;
  elapsed = 0;

  constructor(
    private readonly module: ThornvaleModule,
    private readonly renderer: Renderer,
  ) {}

  getState(): HostState {
    return this.state;
  }

  private setState(state: HostState): void {
    this.state = state;
    document.documentElement.dataset.thornvale = state;
  }

  /** Boots the game, shows its first screen and starts the frame loop. */
  boot(): void {
    if (!this.guard(() => this.module._tv_boot())) return;
    this.flush();
    if (this.state === 'failed') return;
    this.setState('running');
    document.addEventListener('visibilitychange', () => this.onVisibility());
    window.addEventListener('pagehide', () => this.onPageHide());
    window.addEventListener('pageshow', (e) => {
      // A page restored from the back-forward cache was told to quit: start it afresh.
      if (e.persisted && this.state === 'stopped') location.reload();
    });
    this.rafId = requestAnimationFrame((t) => this.frame(t));
  }

  /**
   * Calls into the module outside a frame (input, services' answers, life cycle) and applies any
   * ops the call produced right away: a hidden page gets no frames to show them in.
   */
  call(fn: (m: ThornvaleModule) => void): void {
    if (this.state !== 'running') return;
    if (!this.guard(() => fn(this.module))) return;
    this.flush();
  }

  /** Applies the ops waiting in the module, if any. */
  flush(): void {
    const size = this.module._tv_ops_size();
    if (size === 0) return;
    this.applyOps(this.module._tv_ops(), size);
  }

  private applyOps(ptr: number, size: number): void {
    // A copy: applying ops can fire focus events that call back into the module, which then
    // reuses this buffer.
    const bytes = this.module.HEAPU8.slice(ptr, ptr + size);
    if (!this.renderer.apply(bytes)) this.fail();
  }

  private frame(now: number): void {
    if (this.state !== 'running') return;
    this.rafId = requestAnimationFrame((t) => this.frame(t));
    // Below the display's rate the engine's target decides: frames in between are skipped.
    const target = this.module._tv_target_frame_rate();
    if (target > 0) {
      const interval = 1000 / target;
      // A millisecond early still counts: display frames do not come exactly on time.
      if (this.lastFrame >= 0 && now < this.nextDue - 1) return;
      // Keep the average rate; after a stall (or at the first frame) count again from now.
      const behind = this.lastFrame < 0 || now - this.nextDue > interval;
      this.nextDue = behind ? now + interval : this.nextDue + interval;
    }
    const dt = this.lastFrame < 0 ? 0 : Math.max(0, now - this.lastFrame) / 1000;
    this.lastFrame = now;
    let ptr = 0;
    if (!this.guard(() => (ptr = this.module._tv_frame(dt)))) return;
    this.frames++;
    this.elapsed += dt;
    const size = this.module._tv_ops_size();
    if (size > 0) this.applyOps(ptr, size);
  }

  private send(event: string, fn: (m: ThornvaleModule) => void): void {
    this.lifecycle.push(event);
    if (this.lifecycle.length > 50) this.lifecycle.shift();
    this.call(fn);
  }

  private onVisibility(): void {
    const visible = document.visibilityState === 'visible';
    if (visible === this.visible) return;
    this.visible = visible;
    if (!visible) {
      this.send('pause:true', (m) => m._tv_pause(1));
      this.send('focus:false', (m) => m._tv_focus(0));
    } else {
      this.send('pause:false', (m) => m._tv_pause(0));
      this.send('focus:true', (m) => m._tv_focus(1));
    }
    for (const fn of this.visibilityListeners) fn(visible);
  }

  /** Called after the engine heard of a change of the page's visibility. */
  onVisibilityChanged(fn: (visible: boolean) => void): void {
    this.visibilityListeners.push(fn);
  }

  private onPageHide(): void {
    if (this.state !== 'running') return;
    this.send('quit', (m) => m._tv_quit());
    this.stop('stopped');
  }

  /** The game moved to another tab: this one stops and calls into the module no more. */
  giveWay(): void {
    if (this.state === 'running') this.stop('elsewhere');
  }

  private stop(state: HostState): void {
    cancelAnimationFrame(this.rafId);
    this.setState(state);
  }

  private fail(): void {
    this.stop('failed');
  }

  private guard(fn: () => void): boolean {
    try {
      fn();
      return true;
    } catch (e) {
      console.error('Thornvale: the game stopped with an error.', e);
      this.fail();
      return false;
    }
  }
}
